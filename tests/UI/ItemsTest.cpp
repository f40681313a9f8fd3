/*
 * Puts scores, levels, rarities and named sprites on images and reads the result back as text.
 * Shown joins the last letter of each visible sprite's name, so digit/white_4 reads as 4 and one
 * string checks both the pictures and their order. Several tests give one widget value after
 * value, so anything left over from an earlier one would show.
 */
#include "Common/Assets/ShowWhenLoaded.h"
#include "Support/WidgetTest.h"
#include "UI/Items/AtlasSprites.h"
#include "UI/Items/SpriteNumbers.h"
#include "UI/Widgets/RariryBackground.h"

using namespace Zd;

namespace {

class ItemsTest : public Testing::WidgetTest {
protected:
    // The last letter of the name of each picture shown, so a comma reads as "a".
    std::string Shown(std::string_view name) const {
        std::string text;
        // Each image found must have a sprite whose name is not empty, since back() needs a
        // letter.
        for (const auto& image : canvas->Child(name)->FindComponentsInChildren<Image>()) {
            text += image->GetSprite()->name.back();
        }
        return text;
    }
};

TEST_F(ItemsTest, AScoreIsGroupedAndStopsAtTheLargestThatFits) {
    Show("<Row name='score'><Image/><Image/><Image/><Image/><Image/><Image/><Image/><Image/></Row>");
    SpriteScore::SpriteScoreInfo info{.scoreLayout = canvas->Child("score"),
                                      .commaSprite = Resources::GetSprite("digit/white_comma")};
    // Pushed from 0 to 9, so that the index is the digit.
    for (int i = 0; i < 10; ++i) info.digitSprites.push_back(Resources::GetSprite(Format("digit/white_{0}", i)));

    // Of the eight pictures 999,999 takes seven, comma included; 1,000,000 would take nine, so
    // larger scores stop at 999,999. Going from 12,345 to 0 must hide five pictures again.
    for (const auto& [score, shown] : {std::pair{12345, "12a345"}, {0, "0"}, {1234567, "999a999"}}) {
        info.score = score;
        SpriteScore::ShowScore(info);
        EXPECT_EQ(Shown("score"), shown);
    }
}

TEST_F(ItemsTest, ALevelHasNoLeadingZeros) {
    Show("<LevelDigits name='level'/>");
    EXPECT_EQ(Shown("level"), "");
    // Each level is shorter than the one before, so unused digits must vanish, while the zeros
    // inside 305 and 10 stay.
    for (const int level : {305, 10, 7}) {
        Get<UserLevelSpriteView>("level")->UpdateLevel(level);
        EXPECT_EQ(Shown("level"), std::to_string(level));
    }
}

TEST_F(ItemsTest, OnlyThePictureLastAskedForLandsAndNoneOnAnImageThatHasGone) {
    Show("<Row name='cell'><Image name='icon'/><Image name='gone'/></Row>");
    // slow is asked for first but arrives last: a 1 in the row would mean that it overwrote the 2
    // of quick. It is also meant for gone, which is destroyed before it arrives.
    const Completion<Sprite> slow, quick;
    ShowWhenLoaded(Get<Image>("icon"), slow.GetTask());
    ShowWhenLoaded(Get<Image>("icon"), quick.GetTask());
    ShowWhenLoaded(Get<Image>("gone"), slow.GetTask());
    canvas->Child("gone")->Destroy();
    quick.SetResult(Resources::GetSprite("digit/white_2"));
    Step();
    slow.SetResult(Resources::GetSprite("digit/white_1"));
    Step();
    EXPECT_EQ(Shown("cell"), "2");
}

TEST_F(ItemsTest, ASpriteIsFoundByItsNameAndAnUnknownNameHidesTheImage) {
    Show(
        "<Image name='fixed' with='SpriteAtlasToImage' spriteAtlas='digit' ImageName='white_4'/>"
        "<Object name='named' with='LoadSpriteAtlasSprite' spriteAtlas='digit'><Image name='image'/></Object>");
    EXPECT_EQ(Shown("fixed"), "4");
    Get<LoadSpriteAtlasSprite>("named")->spriteNameRP = "white_7";
    EXPECT_EQ(Shown("named"), "7");
    Get<LoadSpriteAtlasSprite>("named")->spriteNameRP = "unknown";
    EXPECT_FALSE(Get<Image>("image")->IsActiveAndEnabled());
}

TEST_F(ItemsTest, AnUnknownRarityLeavesTheBackground) {
    Show(
        "<Image name='frame' with='RariryBackground' spriteStar1='ui/rarity_1' spriteStar2='ui/rarity_2' "
        "spriteStar3='ui/rarity_3' spriteStar4='ui/rarity_4'/>");
    // Only 1 to 4 have pictures, so 5 and 0 lie just outside on either side and must leave the
    // picture of 3.
    for (const int rarity : {3, 5, 0}) Get<RariryBackground>("frame")->switchNo = rarity;
    EXPECT_EQ(Shown("frame"), "3");
}

}  // namespace
