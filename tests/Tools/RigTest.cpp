/*
 * Draws figures from rig files and checks the sprites, layouts and errors that result, then tests
 * motions and palette PNGs by themselves. The constructor writes one skeleton, one set of poses
 * and three characters that share them: 1 is red, 2 is blue and 3 is like 2. WritePoses replaces
 * the motion wave where a test needs other keys. The pixel checks rest on the framing, which
 * starts at -10 with one pixel to a unit, so a pixel is its unit plus 10.
 */
#include "Baker/Art/PalettePng.h"
#include "Baker/Art/Sheet.h"
#include "Baker/Core/Xml.h"
#include "Baker/Rigs/Motions.h"
#include "Tools/BakerFixture.h"

namespace Baker {
namespace {

using namespace testing;

// A figure that is nothing but two square hands, at the sides of a picture of 20 by 20.
class RigTest : public BakerFixture {
protected:
    RigTest() {
        Write("rigs/common.xml", R"(<rig><palette red="#f00" glove="$red"/></rig>)");
        // The hand covers x 4 to 8 and y 0 to 4, which is columns 14 to 17 and rows 10 to 13; its
        // mirror image takes columns 2 to 5.
        Write("rigs/toy/skeleton.xml", R"(<rig>
            <part name="figure"><joint name="handR" mirror="true"><slot name="hand" when="hands=shown"/></joint></part>
            <part name="hand"><rect x="4" y="0" width="4" height="4" fill="$glove"/></part></rig>)");
        // Only the middle key raises the left hand, by 8, to rows 2 to 5. The first and last
        // frames are equal and need one sprite.
        WritePoses(R"(<key/><key handL="y -8"/><key/>)");
        Write("rigs/toy/outputs.xml", R"(<outputs><framing name="all" view="-10 -10 20 20" size="20 20"/>
            <model name="toy"><Toy name="Toy{id}" framing="all"><clip frames="@wave"/></Toy></model>
            <package bundle="toy{id}"><layout name="toy{id}" model="toy"/></package></outputs>)");
        Write("rigs/toy/1-red.xml", "<rig/>");
        Write("rigs/toy/2-blue.xml", R"(<rig><palette glove="#00f"/></rig>)");
        Write("rigs/toy/3-twin.xml", R"(<rig like="2"/>)");
    }

    void WritePoses(const std::string& keys) {
        Write("rigs/toy/poses.xml",
              R"(<poses><joints>handL handR</joints><switches hands="shown"/><motion name="wave">)" + keys +
                  "</motion></poses>");
    }
};

TEST_F(RigTest, BakesAModelWhoseEqualFramesShareASprite) {
    BakeCleanly();
    const ZipEntries toy = Bundle("toy1");

    EXPECT_THAT(toy, ElementsAre(Key("index.json"), Key("layouts/toy1.xml"), Key("sprites/wave_0.png"),
                                 Key("sprites/wave_1.png")));
    EXPECT_EQ(ToText(ParseXml("", toy.at("layouts/toy1.xml"))),
              R"(<Toy name="Toy1"><clip frames="wave_0 wave_1 wave_0"/></Toy>)");
    const std::string& leftRaised = toy.at("sprites/wave_1.png");
    EXPECT_EQ(PixelAt(leftRaised, 3, 3), red);
    EXPECT_EQ(PixelAt(leftRaised, 3, 11), 0u);
    EXPECT_EQ(PixelAt(leftRaised, 16, 11), red);
    EXPECT_EQ(PixelAt(Bundle("toy3").at("sprites/wave_1.png"), 3, 3), blue);
}

TEST_F(RigTest, ASheetDrawsACharacterAndFollowsItsChanges) {
    // The figure is drawn around its own origin, so x and y of 10 bring it into a view that starts
    // at 0; pixel (3, 3) then lies in the raised left hand.
    Write("art/ui/tip.svg",
          R"(<svg><symbol id="tip" viewBox="0 0 20 20"><use href="#rig:toy2/wave_1" x="10" y="10"/></symbol></svg>)");
    BakeCleanly();
    EXPECT_EQ(PixelAt(Baked("resources/sprites/ui/tip.png"), 3, 3), blue);

    // Without its own palette, 2 falls back to the red glove of common.xml.
    Write("rigs/toy/2-blue.xml", "<rig/>");
    EXPECT_EQ(BakeCleanly(), 3u) << "the character, its twin and the tip";
    EXPECT_EQ(PixelAt(Baked("resources/sprites/ui/tip.png"), 3, 3), red);
}

TEST_F(RigTest, RefusesPosesThatAreMisspeltOrLeaveThePicture) {
    // x 3 moves the hand's outer edge from 8 to 11, past the picture's edge at 10. The hidden
    // hands fail the slot's condition hands=shown.
    const std::pair<std::string, std::string> faults[] = {
        {R"(<key foot="x 1"/>)", "rigs/toy/poses.xml: foot is neither a joint nor a switch"},
        {R"(<key hand="spin 1"/>)", "rigs/toy/poses.xml: a joint cannot \"spin\""},
        {R"(<play name="bow"/>)", "rigs/toy/poses.xml: there is no motion or frame bow"},
        {R"(<key hand="x 3"/>)", "rigs/toy/1-red.xml: wave_0 is cut off by the edge of its picture"},
        {R"(<key hands="hidden"/>)", "rigs/toy/1-red.xml: wave_0 shows nothing"},
    };
    for (const auto& [keys, message] : faults) {
        WritePoses(keys);
        // Contains leaves room for more errors, as the characters share the poses and one bad key
        // can hit several of them.
        EXPECT_THAT(Attempt().errors, Contains(message));
    }
}

TEST(MotionsTest, HoldsBlendsAndMirrorsKeys) {
    // Key values add to the motion's own, so lean stands at 100 for two frames, passes 105 and
    // ends at 110. Mirroring negates x and swaps armL for armR but keeps the sign of turn; the
    // play's x 1 is added afterwards, which gives -99, -99, -104, -109.
    const pugi::xml_document poses = ParseXml("", R"(<poses><joints>body armL armR</joints><switches eyes="open"/>
        <motion name="lean" body="x 100"><key hold="2" between="1"/><key body="x 10" armL="turn 8" eyes="shut"/></motion>
        <motion name="other"><play name="lean" mirror="true" body="x 1"/></motion></poses>)");
    std::vector<std::tuple<double, double, bool>> frames;
    for (const Pose& pose : Motions(poses.first_child()).Frames("other")) {
        // Numbers blend in the frame between, but the switch stays open until its key. The bar
        // accepts either value.
        frames.emplace_back(pose.Joint("body").x, pose.Joint("armR").turn, pose.Meets("eyes=half|shut"));
    }
    EXPECT_THAT(frames, ElementsAre(FieldsAre(-99, 0, false), FieldsAre(-99, 0, false), FieldsAre(-104, 4, false),
                                    FieldsAre(-109, 8, true)));
}

TEST(PalettePngTest, StaysCloseToAPictureOfManyColours) {
    // A palette PNG holds at most 256 colours, fewer than this fade has over 600 columns, so the
    // match can only be close.
    const Picture original = Picture::FromSvg(SvgDocument("0 0 600 2", "", R"svg(
        <linearGradient id="fade"><stop stop-color="#f80"/><stop offset=".5" stop-color="#0c4"/>
          <stop offset="1" stop-color="#00f" stop-opacity="0"/></linearGradient>
        <rect width="600" height="2" fill="url(#fade)"/>)svg"),
                                              600, 2);
    const Picture saved = Picture::FromPng(ToPalettePng(original));
    const auto before = std::as_bytes(original.Pixels());
    const auto after = std::as_bytes(saved.Pixels());
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_NEAR(static_cast<int>(before[i]), static_cast<int>(after[i]), 6) << i;
}

}  // namespace
}  // namespace Baker
