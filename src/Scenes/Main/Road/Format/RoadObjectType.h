#pragma once

// The kinds of thing that a course can place. Course files hold the numbers, and templates go by the names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zd::Scenes::Main {

// A family of sizes is declared by its first member; RoadKind::All lists them all.
enum class RoadObjectType {
    NormalMunchal = 1,
    SilverMunchel,
    GoldMuncheli,
    RainbowMunchel,
    firemode_pillar = 101,
    firemode_road,
    FireModeMap,
    dashplate = 201,
    spring,
    MagnetItem = 301,
    RocketItem,
    square_hedge01_1 = 401,
    square_hedge02_1 = 501,
    covered_object01_1 = 601,
    covered_object02_1 = 701,
    covered_object03_1 = 801,
    firemode_scaffold_cloud02_5m = 901,
    firemode_scaffold_cloud_5m = 913,
    firemode_scaffold_cloud_10m,
    grobbin_block_1 = 1001,
    road_closed_sign01 = 1101,
    road_closed_sign02,
    road_closed_sign03,
    ladder,
    standing_signboard,
    color_cone_bar,
    block01 = 1201,
    FixedRoad300m = 1301,
    bellpepper_g01 = 1401,
    bellpepper_g02,
    bellpepper_r01,
    bellpepper_r02,
    bellpepper_y01,
    bellpepper_y02,
    carrot01,
    carrot02,
    Booster_01 = 1501,
    Booster_08 = 1508,
    BoosterRandom = 1590,
    TreasureEvent = 1600,
};

constexpr RoadObjectType operator+(RoadObjectType first, int steps) {
    return static_cast<RoadObjectType>(static_cast<int>(first) + steps);
}

// Sizes run from 1 to 9, and each has a low form.
constexpr RoadObjectType BoxType(RoadObjectType family, int size, bool low) {
    return family + (2 * (size - 1) + (low ? 1 : 0));
}

// Storeys run from 1 to 7, and each has a long form.
constexpr RoadObjectType CloudType(int storey, bool isLong) {
    using enum RoadObjectType;
    return (storey == 1 ? firemode_scaffold_cloud_5m : firemode_scaffold_cloud02_5m + 2 * (storey - 2)) +
           (isLong ? 1 : 0);
}

constexpr RoadObjectType BoosterType(int boosterId) {
    return RoadObjectType::Booster_01 + (boosterId - 1);
}

constexpr bool IsBooster(RoadObjectType type) {
    using enum RoadObjectType;
    return (type >= Booster_01 && type <= Booster_08) || type == BoosterRandom;
}

struct RoadKind {
    // In ascending order.
    static const std::vector<RoadKind>& All();
    static std::optional<RoadObjectType> Find(std::string_view name);
    // A number that is no kind is written as it is.
    static std::string NameOf(RoadObjectType type);

    RoadObjectType type{};
    std::string name;
    // How many its pool starts with; nothing if it has no pool.
    std::optional<int> initNum;
};

}  // namespace Zd::Scenes::Main
