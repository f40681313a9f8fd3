/*
 * Checks two sets of rules without any screen: how a filter narrows and orders collectibles, and
 * which member may go into which slot of a cheer team. The filter test works one filter step by
 * step, while the team tests use independent tables of cases. Teams are not altered in place:
 * With() and Without() return the resulting slots.
 */
#include <gtest/gtest.h>

#include "Model/Collection/CheerTeam.h"
#include "Model/Collection/CollectionFilter.h"
#include "Platform/Preferences.h"
#include "Runtime/Provided.h"

namespace Zd::Model {
namespace {

TEST(CollectionFilter, NarrowsAndOrdersAsItsSwitchesAreWorked) {
    using enum CollectionFilter::StateType;
    const Runtime::Provision<Platform::Preferences> preferences(std::make_unique<Platform::Preferences>());
    // Listed out of order, so that the results also prove the sorting. Item 1 is not owned, item 2
    // has one of the two copies it needs, item 3 has enough, and item 4 is already at its highest
    // level.
    const std::vector<Collectible> items{
        {.id = 4, .sort = 40, .rarity = 2, .maxLevel = 5, .level = 5, .count = 9, .neededCount = 2},
        {.id = 1, .sort = 10, .rarity = 1, .maxLevel = 5},
        {.id = 2, .sort = 20, .rarity = 1, .maxLevel = 5, .level = 1, .count = 1, .neededCount = 2},
        {.id = 3, .sort = 30, .rarity = 3, .maxLevel = 5, .level = 1, .count = 2, .neededCount = 2},
    };
    // Each step builds on the switches left by those before it. Rare1 and Rare3 add up to {1, 2,
    // 3}, Have cuts that to {2, 3}, and RareAll then lifts the rarities but not Have, which gives
    // {2, 3, 4}.
    const struct {
        CollectionFilter::StateType type;
        bool on;
        std::vector<int> shown;
    } steps[] = {
        {RareAll, false, {1, 2, 3, 4}}, {Rare2, true, {4}},       {Rare2, false, {1, 2, 3, 4}},
        {Rare1, true, {1, 2}},          {Rare3, true, {1, 2, 3}}, {Have, true, {2, 3}},
        {RareAll, true, {2, 3, 4}},     {Lavelup, true, {3}},     {Have, false, {3}},
    };

    Common::SavedFilter saved("Filter");
    const CollectionFilter filter(saved);
    for (const auto& [type, on, shown] : steps) {
        filter.SwitchState(on, type);
        EXPECT_EQ(filter.FilterOrder(items), shown);
    }
    saved.desc = true;
    // Clears what narrows the list but leaves the direction, so all items appear in descending
    // order.
    filter.ResetState();
    EXPECT_FALSE(saved.IsNarrowing());
    EXPECT_EQ(filter.FilterOrder(items), (std::vector{4, 3, 2, 1}));
}

// bear and otherBear share their second number, which makes them exclude each other in a team
// despite different ids.
const CheerMember bear{1, 1, "くま"}, chick{2, 2, "ひよこ"}, frog{3, 3, "かえる"}, otherBear{4, 1, "しろくま"};

TEST(CheerTeam, SaysWhyASlotCannotBeUsed) {
    const std::string removeBear = "おうえんおともにするには\n「くま」をはずしてください";
    // An empty earlier slot is reported before a clash, as with otherBear into slot 3 of a team of
    // one. The third slot needs the team's number to be 4; 3 is refused. bear may move to slot 2
    // when chick is there to swap with, but not when that slot is empty.
    const struct {
        CheerTeam team;
        int slot;
        CheerMember reserved;
        std::string obstacle;
    } cases[] = {
        {{{}, 4}, 1, bear, ""},
        {{{}, 4}, 2, bear, "さきに1人目をえらんでね"},
        {{{bear}, 4}, 3, chick, "さきに2人目をえらんでね"},
        {{{bear, chick}, 3}, 3, otherBear, "★★★★コスプレに\nきがえてね"},
        {{{bear, chick}, 4}, 3, frog, ""},
        {{{bear, chick}, 4}, 2, bear, ""},
        {{{bear}, 4}, 2, bear, "すでにおうえんおともの1人目に\nセットされています"},
        {{{bear}, 4}, 1, otherBear, ""},
        {{{bear}, 4}, 2, otherBear, removeBear},
        {{{bear}, 4}, 3, otherBear, "さきに2人目をえらんでね"},
        {{{bear, chick}, 4}, 3, otherBear, removeBear},
    };
    for (const auto& [team, slot, reserved, obstacle] : cases) {
        EXPECT_EQ(team.OfferOf(slot, reserved).obstacle, obstacle) << reserved.name << " into " << slot;
    }
}

TEST(CheerTeam, ReplacesSwapsAndMovesUp) {
    using Slots = CheerTeam::Slots;
    const CheerTeam team{{bear, chick, frog}, 4};
    EXPECT_EQ(team.With(2, 9), (Slots{1, 9, 3}));
    // Member 3 already has a slot, so the two change places instead of 3 appearing twice.
    EXPECT_EQ(team.With(1, 3), (Slots{3, 2, 1}));
    // Later members move up and 0 marks the freed slot at the end.
    EXPECT_EQ(team.Without(1), (Slots{2, 3, 0}));
    EXPECT_EQ(team.Without(3), (Slots{1, 2, 0}));
}

}  // namespace
}  // namespace Zd::Model
