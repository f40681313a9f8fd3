/*
 * Checks where Row, Column, Grid and automatic sizes put their children, and that a change of text
 * or size settles in a single step. Positions are measured from the top left corner of "root", so
 * the expected numbers do not depend on where the canvas places it.
 */
#include "Engine/Graphics/Text.h"
#include "Support/WidgetTest.h"

using namespace Engine;

namespace {

class LayoutPassTest : public Testing::WidgetTest {
protected:
    // Left, top, width and height within the object "root".
    std::vector<float> Box(std::string_view name) const {
        const Rect root = RectOf("root"), rect = RectOf(name);
        // The y axis points up, so the distance from the top is the root's upper edge less the
        // object's.
        return {rect.min.x - root.min.x, root.max.y - rect.max.y, rect.Size().x, rect.Size().y};
    }
};

TEST_F(LayoutPassTest, GroupsPlaceTheirChildren) {
    struct Case {
        const char* group;
        const char* children;
        std::vector<float> box;
    };
    // In the first case x starts at 5 + 20 + 10 = 35, as the inactive child takes neither room nor
    // gap, and it is centred in a height of 70 at 25. With grow='2' it gets 200 of 300 beside a
    // child that grows by 1. Paddings run left, top, right, bottom, so 200 - 10 - 30 leaves 160.
    // The grid's columns are (210 - 10) / 2 = 100 wide, and its second row starts below the
    // tallest child of the first, at 40 + 6 = 46.
    const Case cases[] = {
        {"with='Row' size='auto' gap='10' padding='5'",
         "<Object size='20 60'/><Object size='99' active='false'/><Object name='x' size='30 20'/>",
         {35, 25, 30, 20}},
        {"with='Row' size='300 50'", "<Object size='20'/><Object/><Object name='x' size='30 fill'/>", {270, 0, 30, 50}},
        {"with='Row' size='300 50' align='right top'", "<Object name='x' size='30' margin='4'/>", {266, 4, 30, 30}},
        {"with='Row' size='300 50'", "<Object/><Object name='x' with='LayoutElement' grow='2'/>", {100, 0, 200, 50}},
        {"with='Column' size='200 auto' padding='10 20 30 40'", "<Object name='x' size='fill 50'/>", {10, 20, 160, 50}},
        {"with='Column' size='200 auto'", "<Object name='x' size='50' anchor='right'/>", {150, 0, 50, 50}},
        {"with='Column' size='auto'",
         "<Object size='80'/><Object name='x' with='LayoutElement' ignore='true'/>",
         {0, 0, 80, 80}},
        {"with='Column' size='200 auto'",
         "<Object name='x' size='auto' with='LayoutElement' minWidth='100' maxHeight='70'><Object size='9 "
         "500'/></Object>",
         {50, 0, 100, 70}},
        {"with='Grid' columns='2' size='210 auto' gap='10 6'",
         "<Object size='40'/><Object size='20'/><Object size='10'/><Object name='x' size='fill 30'/>",
         {110, 46, 100, 30}},
        {"size='auto'", "<Object name='x'/><Object size='40 20' margin='5'/><Object size='9 70'/>", {0, 0, 50, 70}},
    };
    for (const auto& [group, children, box] : cases) {
        Show(std::string("<Object name='root' ") + group + ">" + children + "</Object>");
        EXPECT_THAT(Box("x"), testing::Pointwise(testing::FloatNear(0.01F), box)) << group << children;
    }
}

TEST_F(LayoutPassTest, APanelFollowsItsWrappedTextWithinOneFrame) {
    Show(R"(<Object name='root' with='Column' size='400 auto' padding='20'>
              <Object with='Row' size='fill auto'>
                <Object size='100 10'/><Object name='text' with='Text' wrap='true' size='fill auto' text='あ'/>
              </Object>
              <Object name='foot' size='50'/>
            </Object>)");
    // The height with a single character serves as the height of one line.
    const float line = Box("text")[3];
    Get<Text>("text")->SetText("あいうえおかきくけこさしすせそたちつてとなにぬねの");
    Step();
    EXPECT_GT(Box("text")[3], line * 2);
    EXPECT_NEAR(Box("foot")[1], 20 + Box("text")[3], 0.01);
    // The 90 are the paddings of 20 above and below and the foot of 50.
    EXPECT_NEAR(Box("root")[3], 90 + Box("text")[3], 0.01);
    // Nothing may be left over for a second pass.
    EXPECT_FALSE(World::Root()->layoutDirty);

    // At this width the text fits on one line again. The height of 0 does not last, because the
    // root's height is automatic.
    canvas->Child("root")->transform.SetSize({900, 0});
    Step();
    EXPECT_NEAR(Box("root")[3], 90 + line, 0.01);
}

}  // namespace
