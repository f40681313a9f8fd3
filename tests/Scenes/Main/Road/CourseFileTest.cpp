/*
 * Follows a course from its text to the objects of a road table. Single JSON values are converted
 * leniently first, then whole objects are read and written through one property list, and finally
 * complete files are loaded by name. Bad values inside a file turn into defaults, while a file of
 * the wrong shape is refused with an error.
 */
#include <nlohmann/json.hpp>

#include "Scenes/Main/Road/Format/JsonReader.h"
#include "Scenes/Main/Road/RoadTable.h"
#include "Support/EngineTest.h"

namespace Zd::Scenes::Main {
namespace {

using namespace SafeValue;
using enum RoadTable::RoadMode;

TEST(SafeValue, ConvertsWhereItCan) {
    EXPECT_EQ(AsInt(" 42", 5), 42);
    // A fraction is not cut down to 4: both the text "4.2" and the number 4.0 yield the fallback.
    EXPECT_EQ(AsInt("4.2", 5), 5);
    EXPECT_EQ(AsInt(4.0, 5), 5);
    // One more than the largest int wraps round to the smallest instead of using a fallback.
    EXPECT_EQ(AsInt(2147483648), std::numeric_limits<int>::min());
    EXPECT_EQ(AsLong(true, 5), 5);
    EXPECT_EQ(AsFloat("1.5"), 1.5F);
    EXPECT_EQ(AsString(7), "7");
    EXPECT_EQ(AsString(true, "none"), "none");

    const auto object = Value::parse(R"({"word": "x", "list": [1, "2", null], "map": {"a": 1, "b": "?"}})");
    // The fallback is for a missing key. A key that is present with an unusable value gives 0, and
    // below, an empty list rather than {9}.
    EXPECT_EQ(GetInt(object, "word", 5), 0);
    EXPECT_EQ(GetInt(object, "missing", 5), 5);
    EXPECT_THAT(GetIntList(object, "list"), testing::ElementsAre(1, 2, 0));
    EXPECT_THAT(GetIntList(object, "word", {9}), testing::IsEmpty());
    // Here the last argument does stand in for values that cannot be converted, but a key that is
    // no number throws.
    EXPECT_EQ(GetStringIntDictionary(object, "map", 9).at("b"), 9);
    EXPECT_THROW(GetIntIntDictionary(object, "map"), Runtime::ArgumentError);
}

struct Signpost {
    std::string text;
    bool lit = false;
    std::vector<int> lanes;
    std::map<int, int> weights;
    Value notes;
    RoadObjectData place;

    // Reading and writing both pass through this one list, so the order of the calls is also the
    // order of the keys in the written text.
    void PropertyProcess(auto& proc) {
        proc.Property("text", text, std::string("none"));
        proc.Property("lit", lit, true);
        proc.Property("lanes", lanes);
        proc.Property("weights", weights);
        proc.Property("notes", notes);
        proc.DataProperty("place", place);
    }
};

TEST(ObjectData, WritesWhatItReadsAndDefaultsTheRest) {
    const std::string text = R"({"text":"a\"b","lit":0,"lanes":[2,3],"weights":{"4":5},"notes":[{"a":null}],)"
                             R"("place":{"id":1,"type":202,"x":-1.5,"y":0,"z":0.1}})";
    EXPECT_EQ(GetJson(CreateWithJsonString<Signpost>(text).value()), text);
    // A list has no properties to offer, so each one takes its default; the bool's true is written
    // as 1.
    EXPECT_THAT(GetJson(CreateWithJsonString<Signpost>("[7]").value()),
                testing::StartsWith(R"({"text":"none","lit":1,"lanes":[],"weights":{},"notes":null,)"));
    EXPECT_FALSE(CreateWithJsonString<Signpost>(""));
    EXPECT_EQ(Create<RoadObjectData>(Value::parse(text), "place").value().x, -1.5F);
}

TEST(RoadKind, ListsEveryKindWithItsPool) {
    int pools = 0, objects = 0, templates = 0;
    for (const RoadKind& kind : RoadKind::All()) {
        // This asks whether there is a number at all, so zero counts as a pool, while the
        // templates need more than zero; an empty optional compares as less than 0. Of 159 kinds,
        // 4 have no number.
        pools += kind.initNum ? 1 : 0;
        objects += kind.initNum.value_or(0);
        templates += kind.initNum > 0 ? 1 : 0;
    }
    EXPECT_EQ(std::tuple(RoadKind::All().size(), pools, objects, templates), std::tuple(159, 155, 1953, 65));
    EXPECT_EQ(RoadKind::NameOf(RoadObjectType{804}), "covered_object03_2L");
    EXPECT_EQ(RoadKind::NameOf(RoadObjectType{912}), "firemode_scaffold_cloud07_10m");
}

using CourseFileTest = Testing::EngineTest;

TEST_F(CourseFileTest, NamesCourses) {
    // Course and level are given from zero and named from one. Four digits are a minimum, as 10000
    // shows, and the rocket's name leaves out the level.
    EXPECT_EQ(RoadTable::GetCourseName(Normal, 11, 2), "Course3_0012");
    EXPECT_EQ(RoadTable::GetCourseName(Fire, 9999, 0), "FireCourse1_10000");
    EXPECT_EQ(RoadTable::GetCourseName(RocketFire, 0, 4), "RocketFireCourse_0001");
}

TEST_F(CourseFileTest, ReadsLenientlyWithinAFileButRefusesAWrongFile) {
    // The table looks under the key that matches the file's name and ignores "other". The 7 is no
    // object, yet it keeps its place in the list as an object of zeros.
    DefineText("Json/Course9_0001.txt",
               R"({"other": 1, "Course9_0001": [{"type": "1600", "z": "2.5"}, 7, {"x": []}]})");
    const RoadTable table(Normal, 0, 8);
    ASSERT_EQ(table.list.size(), 3);
    EXPECT_EQ(table.treasureItemPlacement, 1);
    EXPECT_EQ(table.list[0].z, 2.5F);
    EXPECT_EQ(GetJson(table.list[1]), R"({"id":0,"type":0,"x":0,"y":0,"z":0})");

    // In turn: no text, no object at the top, another course's key, and a list that breaks off.
    for (const char* text : {"", "[]", R"({"Course1_0001": []})", R"({"Course9_0001": [)"}) {
        DefineText("Json/Course9_0001.txt", text);
        EXPECT_THROW(RoadTable(Normal, 0, 8), Runtime::FormatError) << text;
    }
}

}  // namespace
}  // namespace Zd::Scenes::Main
