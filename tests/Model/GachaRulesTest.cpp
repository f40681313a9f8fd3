/*
 * Covers three small calculations behind the gacha screens: copies held when each capsule is
 * shown, the gauge, and free tickets regained over time. It also checks that a bundle of results
 * is built only from lists of equal length.
 */
#include <gtest/gtest.h>

#include "Common/ResponseEvent.h"
#include "Model/Gacha/FreeTickets.h"
#include "Model/Gacha/GachaResults.h"

namespace Zd::Model {
namespace {

TEST(GachaResults, EachCapsuleCountsBackOverItsOwnAndTheLaterCopiesOfItsItem) {
    // Items match when both middle numbers do. The first capsule counts its own copy and the later
    // 2 and 1 of item (5, 7), giving 4; the second is the sole (6, 7) and counts only its own 4.
    const std::vector<GachaResultData> results{{1, 5, 7, 1}, {1, 6, 7, 4}, {1, 5, 7, 2}, {1, 5, 8, 1}, {1, 5, 7, 1}};
    std::vector<int> copies;
    copies.reserve(results.size());
    for (int i = 0; i < 5; ++i) copies.push_back(CopiesFrom(results, i));
    EXPECT_EQ(copies, (std::vector{4, 4, 3, 1, 1}));
}

TEST(GachaResults, ABundleWhoseListsDifferIsRefused) {
    // A reference to shared state, which the bundle is built from, so changing it here is enough.
    auto& event = Common::ResponseEvent::GachaBundleResult;
    event = {2, {5, 6}, {1000, 2001}, {1, 1}, {false, false}, {true, false}, {0, 40}};
    EXPECT_EQ(GachaBoard::MakeGachaResultDataBundle().back().barterMedal, 40);
    event.newables.pop_back();
    EXPECT_THROW(GachaBoard::MakeGachaResultDataBundle(), Runtime::FormatError);
    // Takes the event away, so the next call fails for want of a result rather than for its shape.
    GachaBoard::Reset();
    EXPECT_THROW(GachaBoard::MakeGachaResultDataBundle(), Runtime::InvalidOperationError);
}

TEST(GachaResults, TheGaugeStaysWithinItsEndsAndIsFullWithoutAMaximum) {
    const GachaResultInfo result{.sliderMax = 5};
    EXPECT_EQ(result.GaugeAt(-1), 0);
    EXPECT_FLOAT_EQ(result.GaugeAt(3), 0.6F);
    EXPECT_EQ(result.GaugeAt(9), 1);
    EXPECT_EQ(GachaResultInfo{}.GaugeAt(0), 1);
}

TEST(FreeTickets, RecoverOneByOneUpToTheSlots) {
    // Three slots, one ticket per 100. From 0 held, 150 elapsed gives one ticket and leaves 50 to
    // wait. Full slots wait for nothing, a clock set back by 5 lengthens the wait to 105, and the
    // largest int must still end at three.
    const struct {
        int held, elapsed;
        FreeTickets expected;
    } cases[] = {
        {0, 0, {0, 100}}, {0, 150, {1, 50}}, {1, 100, {2, 100}},      {0, 300, {3, 0}},
        {3, 0, {3, 0}},   {2, -5, {2, 105}}, {0, 2147483647, {3, 0}},
    };
    for (const auto& [held, elapsed, expected] : cases) {
        EXPECT_EQ(FreeTickets::After(held, 3, elapsed, 100), expected) << held << " after " << elapsed;
    }
}

}  // namespace
}  // namespace Zd::Model
