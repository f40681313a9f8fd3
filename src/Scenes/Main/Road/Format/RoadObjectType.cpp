/*
 * Builds the list of everything a course can place, with each kind's type, its name and how many
 * are made in advance. Single kinds are written out, while boxes, clouds and boosters are
 * generated from their numbering. The list is built on the first call of All and then shared; Find
 * and NameOf search it in opposite directions.
 */
#include "Scenes/Main/Road/Format/RoadObjectType.h"

#include <algorithm>

#include <fmt/format.h>

namespace Zd::Scenes::Main {

namespace {

using enum RoadObjectType;

std::vector<RoadKind> SingleKinds() {
    return {
        {NormalMunchal, "NormalMunchal", 300},
        {SilverMunchel, "SilverMunchel", 300},
        {GoldMuncheli, "GoldMuncheli", 350},
        {RainbowMunchel, "RainbowMunchel", 350},
        {firemode_pillar, "firemode_pillar", {}},
        {firemode_road, "firemode_road", {}},
        {FireModeMap, "FireModeMap", {}},
        {dashplate, "dashplate", 10},
        {spring, "spring", 30},
        {MagnetItem, "MagnetItem", 10},
        {RocketItem, "RocketItem", 10},
        {road_closed_sign01, "road_closed_sign01", 20},
        {road_closed_sign02, "road_closed_sign02", 20},
        {road_closed_sign03, "road_closed_sign03", 10},
        {ladder, "ladder", 10},
        {standing_signboard, "standing_signboard", 20},
        {color_cone_bar, "color_cone_bar", 10},
        {block01, "block01", 0},
        {FixedRoad300m, "FixedRoad300m", 3},
        {bellpepper_g01, "bellpepper_g01", 10},
        {bellpepper_g02, "bellpepper_g02", 10},
        {bellpepper_r01, "bellpepper_r01", 0},
        {bellpepper_r02, "bellpepper_r02", 0},
        {bellpepper_y01, "bellpepper_y01", 0},
        {bellpepper_y02, "bellpepper_y02", 0},
        {carrot01, "carrot01", 40},
        {carrot02, "carrot02", 0},
        {BoosterRandom, "BoosterRandom", {}},
        {TreasureEvent, "TreasureEvent", 36},
    };
}

// Only the listed sizes are made in advance.
struct BoxFamily {
    // The tall box of size 1, from which BoxType derives the rest of the family.
    RoadObjectType first;
    const char* name;
    std::vector<int> tallSizes, lowSizes;
};

// Adds all 18 variants of each family, also those of which none are made in advance, so that Find
// and NameOf know them.
void AddBoxes(std::vector<RoadKind>& kinds) {
    const std::vector<int> allSizes{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const BoxFamily families[] = {
        {square_hedge01_1, "square_hedge01", {}, {}},
        {square_hedge02_1, "square_hedge02", {}, {}},
        {covered_object01_1, "covered_object01", {}, {}},
        {covered_object02_1, "covered_object02", {}, {}},
        {covered_object03_1, "covered_object03", {1, 2, 3, 4, 5}, {2}},
        {grobbin_block_1, "grobbin_block", allSizes, allSizes},
    };
    for (const BoxFamily& family : families) {
        for (const int size : allSizes) {
            for (const bool low : {false, true}) {
                const bool pooled = std::ranges::count(low ? family.lowSizes : family.tallSizes, size) > 0;
                // Size 2 of covered_object03 gives "covered_object03_2" and, low,
                // "covered_object03_2L", ten of each; its size 6 is listed with 0.
                kinds.push_back({BoxType(family.first, size, low),
                                 fmt::format("{}_{}{}", family.name, size, low ? "L" : ""), pooled ? 10 : 0});
            }
        }
    }
}

void AddClouds(std::vector<RoadKind>& kinds) {
    for (int storey = 1; storey <= 7; ++storey) {
        // The first storey carries no number: "firemode_scaffold_cloud_5m", but
        // "firemode_scaffold_cloud02_5m" for the second.
        const std::string number = storey == 1 ? "" : fmt::format("{:02}", storey);
        kinds.push_back({CloudType(storey, false), fmt::format("firemode_scaffold_cloud{}_5m", number), 10});
        kinds.push_back({CloudType(storey, true), fmt::format("firemode_scaffold_cloud{}_10m", number), 10});
    }
}

std::vector<RoadKind> ListKinds() {
    std::vector<RoadKind> kinds = SingleKinds();
    AddBoxes(kinds);
    AddClouds(kinds);
    // The bound is a type, not a count, so this relies on BoosterType growing with the id. Names
    // run from "Booster_01".
    for (int id = 1; BoosterType(id) <= Booster_08; ++id) {
        kinds.push_back({BoosterType(id), fmt::format("Booster_{:02}", id), 3});
    }
    // Orders the list by the type's numeric value, whatever the order in which the groups were
    // added.
    std::ranges::sort(kinds, {}, &RoadKind::type);
    return kinds;
}

}  // namespace

// Built once and never changed, so references into it stay valid while the program runs.
const std::vector<RoadKind>& RoadKind::All() {
    static const std::vector<RoadKind> kinds = ListKinds();
    return kinds;
}

// The name must match exactly, including case: "spring" is found, "Spring" gives nothing.
std::optional<RoadObjectType> RoadKind::Find(std::string_view name) {
    const auto kind = std::ranges::find(All(), name, &RoadKind::name);
    return kind == All().end() ? std::nullopt : std::optional(kind->type);
}

// An unlisted type yields its number as text, so there is always something to print, but Find will
// not turn that text back into a type.
std::string RoadKind::NameOf(RoadObjectType type) {
    const auto kind = std::ranges::find(All(), type, &RoadKind::type);
    return kind == All().end() ? std::to_string(static_cast<int>(type)) : kind->name;
}

}  // namespace Zd::Scenes::Main
