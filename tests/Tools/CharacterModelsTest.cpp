// What the game relies on in the models of the real characters.

#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

#include "Baker/Core/Files.h"
#include "Baker/Core/Xml.h"
#include "Baker/Core/Zip.h"
#include "Runtime/Files.h"

namespace Baker {
namespace {

using namespace testing;

// Takes the model out of the bundle named character_use, such as cosplay1014_game. If the bundle
// lacks that layout, at() throws and the test fails.
pugi::xml_document Model(const std::string& character, const std::string& use) {
    const ZipEntries bundle = Unzip(ReadFile(Runtime::ProgramRoot() / "assets/bundles" / (character + "_" + use)));
    return ParseXml(character, bundle.at("layouts/" + character + ".xml"));
}

// path must select attributes, as //clip/@name does; for an element, attribute() is empty and
// gives an empty string. The strings are copies, so the document may be a temporary.
std::vector<std::string> Values(const pugi::xml_document& model, const char* path) {
    std::vector<std::string> values;
    for (const pugi::xpath_node found : model.select_nodes(path)) values.emplace_back(found.attribute().value());
    return values;
}

// Counts the names between white space: "a b a" gives 3, and a missing or empty attribute gives 0.
long FrameCount(pugi::xml_node clip) {
    std::istringstream frames(clip.attribute("frames").value());
    return std::distance(std::istream_iterator<std::string>(frames), {});
}

TEST(CharacterModelsTest, ARunnerHasEveryClipAndItsRollsLastSevenTenthsOfASecond) {
    const pugi::xml_document model = Model("cosplay1014", "game");
    EXPECT_THAT(
        Values(model, "//clip/@name"),
        UnorderedElementsAre("Run", "JumpUp", "JumpDown", "LeftRun", "RightRun", "LeftRunDamage", "RightRunDamage",
                             "JumpOff", "Sliding", "GameoverDamage", "Gameover", "RocketRun", "RocketLeftRun",
                             "RocketRightRun", "jumpUp2", "jumpUp3", "Sliding2", "Sliding3", "LookBack"));
    for (const char* variants : {"//jumpUp", "//rollOver", "//lookBack"})
        EXPECT_EQ(model.select_nodes(variants).size(), 3u) << variants;
    for (const pugi::xml_node roll : model.first_child().children("rollOver")) {
        // A roll lasts its frames times its interval, so 14 frames at 0.05 seconds would make 0.7.
        EXPECT_NEAR(FrameCount(roll) * roll.attribute("interval").as_double(), 0.7, 0.001);
    }
    // With 10 frames, to may be 9 at most.
    for (const pugi::xml_node look : model.first_child().children("lookBack"))
        EXPECT_LT(look.attribute("to").as_int(), FrameCount(look));
}

// The home screen waits for a state to end before it picks the next.
TEST(CharacterModelsTest, HomeFiguresHaveFiveStatesOfWhichNoneLoops) {
    // A state is listed only if it says loop='false' outright, so one of the five that loops would
    // drop out and fail the match.
    for (const char* character : {"cosplay1000", "otomo2016"}) {
        EXPECT_THAT(Values(Model(character, "top"), "//state[@loop='false']/@name"),
                    ElementsAre("Default", "WalkLeft", "WalkRight", "EyeMotion", "SmileMotion"));
    }
}

}  // namespace
}  // namespace Baker
