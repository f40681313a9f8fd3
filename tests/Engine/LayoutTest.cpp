/*
 * Checks how layout XML becomes objects: templates with parameters and slots, fields bound by
 * name, copies, anchored rectangles and error messages. Two small components defined here stand in
 * for real widgets: Mark holds a text, and Labelled has fields that the loader must fill from
 * objects of the same name. Once loaded, the tree is looked up by object name.
 */
#include "Engine/Graphics/Canvas.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using LayoutTest = Testing::EngineTest;

struct Mark : Component {
    // Reading the attribute here is what makes it known; one that no component reads, such as txet
    // below, is an error.
    void Configure(const LayoutNode& node) override { node.Read("text", text); }
    std::string text;
};
REGISTER_COMPONENT(Mark);

struct Labelled : Component {
    // The first two fields must be found or loading fails, while the list may stay empty.
    Bound<Mark> label{this, "label"};
    Bound<Object> header{this, "header"};
    BoundList<Mark> stars{this, "star", Binding::Optional};
};
REGISTER_COMPONENT(Labelled);

TEST_F(LayoutTest, TemplatesTakeParametersSlotsAndFurtherAttributes) {
    const Ref<Object> root = Load(R"(
        <Object>
          <Constant name="unit" value="m"/>
          <Template name="Entry" label="none" starred="false">
            <Object size="10">
              <Mark name="label" text="${label}$unit"/>
              <Mark name="star" if="$starred"/>
              <Object name="inner"><Slot/></Object>
            </Object>
          </Template>
          <Object name="header"/>
          <Entry name="first" with="Labelled"/>
          <Entry name="second" view="Labelled" label="5" starred="true" size="20 30">
            <Mark name="star">
              two
              lines
            </Mark>
          </Entry>
        </Object>)");
    const Ref<Labelled> second = root->Child("second")->GetComponent<Labelled>();
    // "first" passes no label, so the default "none" is joined with the constant "m". Its header
    // is found outside the entry, beside it in the root.
    EXPECT_EQ(root->Child("first")->GetComponent<Labelled>()->label->text, "nonem");
    EXPECT_EQ(second->label->text, "5m");
    EXPECT_EQ(second->GetTransform().Size(), Vector2(20, 30));
    // One star comes from the template, since starred is true, and the other from the content put
    // into the slot.
    ASSERT_EQ(second->stars.Count(), 2);
    EXPECT_EQ(second->stars[1]->text, "two\nlines");
    EXPECT_EQ(second->stars[1]->GetObject()->Parent()->name, "inner");
}

TEST_F(LayoutTest, ATemplateInheritsTheParametersAndSlotsOfItsRoot) {
    const Ref<Object> root = Load(R"(
        <Object>
          <Template name="Entry" label="" unit="m">
            <Object>
              <Mark name="label" text="$label$unit"/>
              <Object name="inner"><Slot name="extra"/></Object>
            </Object>
          </Template>
          <Template name="LongEntry"><Entry label="1" unit="km"/></Template>
          <LongEntry label="5"><Mark slot="extra" name="star"/></LongEntry>
        </Object>)");
    // LongEntry declares no parameters itself, so label="5" goes on to the Entry at its root and
    // replaces the 1, while unit stays "km".
    EXPECT_EQ(root->Child("label")->GetComponent<Mark>()->text, "5km");
    EXPECT_EQ(root->Child("star")->Parent()->name, "inner");
}

TEST_F(LayoutTest, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
    const Ref<Object> root = Load(R"(
        <Object><Object name="header"/><Labelled name="cell" active="false"><Mark name="label"/></Labelled></Object>)");
    const Ref<Labelled> copy = Instantiate(root->Child("cell"))->GetComponent<Labelled>();
    // The copy is active although the original is not, so a hidden cell can serve as a pattern.
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    // The label lies inside the copied cell and is bound to the copy's own child. The header lies
    // outside, so both cells share it.
    EXPECT_EQ(copy->label->GetObject()->Parent(), copy->GetObject());
    EXPECT_EQ(copy->header, root->Child("header"));
}

TEST_F(LayoutTest, ACopyFindsNothingInOtherLayouts) {
    Load(R"(<Object><Camera name="renderCamera"/></Object>)");
    const Ref<Object> root = Load(R"(<Object><Canvas name="cell"/></Object>)");
    // The Camera has the very name of the canvas's field but belongs to another layout, so the
    // field stays empty.
    EXPECT_FALSE(Instantiate(root->Child("cell"))->GetComponent<Canvas>()->GetCamera());
}

TEST_F(LayoutTest, RectanglesFollowTheirParent) {
    const Ref<Object> root = Load(R"(
        <Object size="200 100">
          <Object name="corner" size="20 10" anchor="top right" margin="5"/>
          <Object name="bar" size="fill 10" anchor="bottom" margin="10 0 30 4"/>
        </Object>)");
    root->transform.SetSize({400, 100});
    const Transform& bar = root->Child("bar")->transform;
    // Position is the point that the anchor names, here the top right corner: 200 - 5 and 50 - 5
    // from the root's centre.
    EXPECT_EQ(root->Child("corner")->transform.Position(), Vector3(195, 45, 0));
    // The margins of 10 on the left and 30 on the right leave 360 of 400 and move the middle to
    // -10.
    EXPECT_EQ(bar.Size(), Vector2(360, 10));
    EXPECT_EQ(bar.Position(), Vector3(-10, -46, 0));
}

TEST_F(LayoutTest, ABrokenLayoutNamesTheFileAndTheField) {
    // In the second case an object called "label" exists but has no Mark, so it does not fill the
    // field.
    const std::pair<std::string, std::string> cases[] = {
        {"<Object>\n<Labelled><Object name='header'/></Labelled></Object>",
         "Test.xml:2: <Labelled>: the field \"label\""},
        {"<Labelled><Object name='header'/><Object name='label'/></Labelled>", "the field \"label\""},
        {"<Mark txet='a'/>", "nothing reads \"txet\""},
        {"<Object at='1 x'/>", "\"at\": \"x\" is not a number"},
        {"<Marc/>", "no component or template \"Marc\""},
        {"<Mark text='$typo'/>", "$typo is not defined"},
        {"<Object><Template name='Loop'><Loop/></Template><Loop/></Object>", "uses itself"},
        {"<Object>\n\n<Mark></Object>", "Test.xml:3"},
    };
    const int objects = Object::Count();
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Load(xml); }, ThrowsMessage<LayoutError>(HasSubstr(message)));
    }
    // A failed load must also remove the objects it had already made.
    EXPECT_EQ(Object::Count(), objects);
}

}  // namespace
}  // namespace Engine
