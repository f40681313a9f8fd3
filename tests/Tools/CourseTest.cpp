// The two ways to a course file: composing patterns, and exporting an authoring file.

#include <array>

#include <gmock/gmock.h>

#include "Baker/Courses/Composer.h"
#include "Course/RoadCreateController.h"
#include "Runtime/Files.h"
#include "Support/TemporaryFolder.h"

namespace {

using Course::RoadCreateController;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The fault tests wrap this whole helper, so a fault may come from the patterns or from the course
// lines.
std::vector<Baker::RoadObjectTable> Compose(const std::string& patterns, const std::string& courses) {
    Baker::Composer composer;
    composer.AddPatterns(patterns);
    return composer.Compose(courses);
}

TEST(Composer, MirrorsPatternsFillsPrizesAndLiftsPickups) {
    // The apostrophe mirrors a, which puts its first column at x 1.5, and +M fills the place
    // marked *. The row with x3 counts as three, so * lies four rows past the coin: z goes from
    // -150 to -144, 1.5 a row.
    const auto courses = Compose("a:  # a comment\n ~1~2o . .\n . . . x3\n * . .", "FireCourse1_0001: a'+M");
    EXPECT_EQ(
        courses.at(0).CreateJson(),
        R"( { "FireCourse1_0001" : [ {"id":1,"type":913,"x":1.5,"y":0,"z":-150},{"id":2,"type":901,"x":1.5,"y":0,"z":-145},)"
        R"({"id":3,"type":1,"x":1.5,"y":0.9,"z":-150},{"id":4,"type":301,"x":1.5,"y":1.55,"z":-144}]})");
}

TEST(Composer, SaysWhatBreaksTheRules) {
    // Each case holds the patterns, the course lines and part of the message. The rules are met in
    // turn: one o stops at the coins, while sixty get as far as the treasure slots.
    const std::array<const char*, 3> cases[] = {
        {"a:\n o o", "", "a: a row has three cells"},
        {"a:\n o Z o", "", "'Z' is no sign"},
        {"a:\n C . .", "", "needs a size"},
        {"a:\n o . .", "Course1_0001: b", "Course1_0001: there is no pattern"},
        {"a:\n o . .", "Course1_0001: a+T", "one place for a prize"},
        {"a:\n o . .", "Course1_0001: a", "1 coins"},
        {"a:\n o . . x60", "Course1_0001: a", "0 treasure slots"},
        {"a:\n > . .", "Course1_0001: a a a a a a", "left between patterns"},
        {"a:\n H . .", "FireCourse1_0001: a", "only normal courses"},
    };
    for (const auto& one : cases) {
        EXPECT_THAT([&] { Compose(one[0], one[1]); }, ThrowsMessage<std::runtime_error>(HasSubstr(one[2])));
    }
}

TEST(CourseExporter, WritesActiveObjectsDepthFirstAtTheirWorldPositions) {
    const Testing::TemporaryFolder folder;
    // Positions add up along the parents: the spring is at 10 + 5 = 15 in z and its child at 16,
    // while the last object, with no position, stays at 10. The inactive object takes its
    // dashplate with it.
    const RoadCreateController course(R"(
        <Object name="Course1_0004" position="0 0 10">
          <Object type="spring" position="1.5 0 5"><Object type="77" position="0 0.1 1"/></Object>
          <Object active="false"><Object type="dashplate"/></Object>
          <Object type="202"/>
        </Object>)");
    EXPECT_EQ(
        Runtime::ReadFile(course.CreateJson(folder.Path())),
        R"( { "Course1_0004" : [ {"id":1,"type":202,"x":1.5,"y":0,"z":15},{"id":2,"type":77,"x":1.5,"y":0.1,"z":16},)"
        R"({"id":3,"type":202,"x":0,"y":0,"z":10}]})");
    // Type 202 is counted as a spring, so there are two; 77 has no name and keeps its number.
    EXPECT_EQ(Runtime::ReadFile(course.CountObjectToText(folder.Path())), "spring : 2\n77 : 1");
    EXPECT_THROW(course.CreateJson(folder.Path() / "missing"), Runtime::FileError);
}

TEST(CourseExporter, RefusesWhatItCannotExport) {
    for (const char* xml : {"<Object", "<Object/>", R"(<Object name="../up"/>)", R"(<Object name='a"b'/>)",
                            R"(<Object name="a" type="sprung"/>)", R"(<Object name="a" position="1 2"/>)",
                            R"(<Object name="a" postion="1 2 3"/>)"}) {
        // The braces matter: with round brackets the statement would declare a variable named xml
        // instead of building a course from it.
        EXPECT_THROW(RoadCreateController{xml}, Runtime::Error) << xml;
    }
}

}  // namespace
