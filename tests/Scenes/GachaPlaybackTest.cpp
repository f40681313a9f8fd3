/*
 * Drives the gacha playback over a hand-built timeline and compares what a player would have seen.
 * The playback makes the behaviours, the director runs them as clips, and markers on the same
 * timeline append part names to a string. The playback reports back through the display interface,
 * which here only stores flags and a flash count. Tests advance the director in steps of a
 * sixtieth of a second, tap, and then look at the names, the loop count and the director's time.
 */
#include "Scenes/GachaDirection/GachaPlayback.h"

#include <gtest/gtest.h>

namespace Zd::Scenes {
namespace {

using enum GachaPlayback::AnimeType;
using enum GachaAnimaParametor::GachaKind;

// A timeline of the real one's shape, and a screen that only counts.
struct Presentation final : GachaDisplay {
    static constexpr double loopStart = 10.7;
    static constexpr double lastLoopStart = loopStart + GachaPlayback::GachaLoopDuration;

    Presentation(GachaAnimaParametor::GachaKind kind, const std::vector<int>& rarities)
        : playback(PullOf(kind, rarities), director) {
        playback.display = this;
        director.AddClip({0, 2}, playback.MakeLoopBehaviour(LetTap, true));
        // Spans are a start and a length, and these parts abut: 3.7 + 2 = 5.7, 5.7 + 1.8 = 7.5,
        // and 7.5 + 3.2 = 10.7, which is loopStart.
        AddPart("cut-in", {3.7, 2}, playback.MakeLoopBehaviour(RareCutIn, false));
        AddPart("single", {5.7, 1.8}, playback.MakeSkipBehaviour(SingleGachaPart, false));
        AddPart("multi", {7.5, 3.2}, playback.MakeSkipBehaviour(MultiGachaPart, false));
        director.AddClip({7.5, 3.2}, playback.MakeLoopBehaviour(MultiStartSkip, false));
        director.AddMarker(8, [this] { playback.NextAllowSignal(); });
        director.AddClip({loopStart, GachaPlayback::GachaLoopDuration}, playback.MakeLoopBehaviour(GachaLoop, false));
        for (int rarity = 1; rarity <= 4; ++rarity) {
            AddPart(std::to_string(rarity), {11.0 + rarity, 1}, playback.MakeRarityBehaviour(rarity));
        }
        director.AddClip({lastLoopStart, 1.6}, playback.MakeLoopBehaviour(LastLoop, true));
    }

    static std::shared_ptr<GachaAnimaParametor> PullOf(GachaAnimaParametor::GachaKind kind,
                                                       const std::vector<int>& rarities) {
        auto pull = std::make_shared<GachaAnimaParametor>(GachaAnimaParametor{.gachaKind = kind});
        for (const int rarity : rarities) pull->gachaResults.push_back({.rare = rarity});
        return pull;
    }

    void AddPart(const std::string& name, Engine::ClipSpan span, GachaPlayback::Behaviour behaviour) {
        director.AddClip(span, std::move(behaviour));
        // The marker lies half a second inside the clip, so "cut-in" is noted at 4.2 and a name
        // shows that the director really played into that part.
        director.AddMarker(span.start + 0.5, [this, name] { played += name + " "; });
    }

    void Play(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) director.Evaluate(1.0 / 60);
    }

    void Tap() {
        playback.Tap();
        // Six evaluations let the tap take effect, which is why the tests compare the director's
        // time with a tolerance of 0.1.
        Play(0.1);
    }

    void TapAt(double time) {
        director.SetTime(time);
        Tap();
    }

    void SetFixed(bool fixed) override { isFixed = fixed; }
    void CurrentItemChangeFixed() override {}
    void WhiteFade() override { ++flashes; }
    void DestroyThisScene() override { hasEnded = true; }

    // Must stay above the playback, whose constructor takes it: members are built in the order of
    // their declaration.
    Engine::PlayableDirector director;
    GachaPlayback playback;
    std::string played;
    int flashes = 0;
    bool isFixed = false;
    bool hasEnded = false;
};

TEST(GachaPlayback, WaitsForATapAndThenPlaysThePartsOfItsPull) {
    // Rarities outside 1 to 4 are drawn in to the nearest end, so 0 plays part 1 and 9 plays part
    // 4. The bundle gets its cut-in from the 4 in third place, although the first result shown is
    // the 2.
    const struct {
        GachaAnimaParametor::GachaKind kind;
        std::vector<int> rarities;
        std::string parts;
    } cases[] = {
        {Single, {3}, "single 3 "},        {Single, {4}, "cut-in single 4 "},     {Single, {0}, "single 1 "},
        {Single, {9}, "cut-in single 4 "}, {Multi, {2, 1, 4}, "cut-in multi 2 "},
    };
    for (const auto& [kind, rarities, parts] : cases) {
        Presentation show(kind, rarities);
        // Thirty seconds run far past the two-second opening clip, so an empty record proves that
        // the clip loops until the tap.
        show.Play(30);
        EXPECT_EQ(show.played, "");
        show.Tap();
        show.Play(60);
        EXPECT_EQ(show.played, parts);
        EXPECT_FALSE(show.hasEnded);
    }
}

TEST(GachaPlayback, ABundleEndsOnTheTapAfterItsLastResultHoweverLongThatWaits) {
    for (const int count : {1, 11}) {
        Presentation show(Multi, std::vector(count, 1));
        show.Tap();
        for (int shown = 0; shown < count; ++shown) {
            show.Play(40);
            ASSERT_FALSE(show.hasEnded);
            // Waiting alone must not move on to the next result: the count still equals the number
            // of taps made on results so far.
            EXPECT_EQ(show.playback.GachaLoopCount(), shown);
            show.Tap();
        }
        EXPECT_TRUE(show.hasEnded);
    }
}

TEST(GachaPlayback, ATapCutsToTheItemBehindAFlashUntilTheCapsuleHasBurst) {
    // The two times lie on either side of the burst: at 20.0 the cut is hidden by a flash, at 20.1
    // none is needed.
    for (const auto [time, flashes] : {std::pair{20.0, 1}, {20.1, 0}}) {
        Presentation show(Multi, {1, 1});
        show.TapAt(time);
        EXPECT_EQ(show.flashes, flashes);
        EXPECT_TRUE(show.isFixed);
        EXPECT_NEAR(show.director.Time(), Presentation::lastLoopStart, 0.1);

        // With the item already fixed, a second tap releases it and goes back to the loop's start
        // for the second result.
        show.Tap();
        EXPECT_FALSE(show.isFixed);
        EXPECT_NEAR(show.director.Time(), Presentation::loopStart, 0.1);
    }
}

TEST(GachaPlayback, TheFallOfABundleCanBeCutShortOnceThatIsAllowed) {
    Presentation show(Multi, {1, 1});
    // The marker at 8 gives the permission. This tap ends near 7.7 and changes nothing; half a
    // second later the time is about 8.2, and the next tap jumps to the first item.
    show.TapAt(7.6);
    EXPECT_LT(show.director.Time(), 8);
    show.Play(0.5);
    show.Tap();
    EXPECT_NEAR(show.director.Time(), Presentation::lastLoopStart, 0.1);
    EXPECT_EQ(show.playback.GachaLoopCount(), 0);
}

}  // namespace
}  // namespace Zd::Scenes
