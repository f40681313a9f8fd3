/*
 * Steps from a level's row to the one above or below, stopping at both ends. Costumes and
 * companions share one template, for which Curve supplies the holder and the maximum's column;
 * player levels stop at a constant.
 */
#include "API/Master/LevelTables.h"

#include <algorithm>

namespace Zd::API {

RearityHolder APIData::rearityHolder;
RearityLevelCosplayHolder APIData::rearityLevelCosplayHolder;
RearityLevelSupporterHolder APIData::rearityLevelSupporterHolder;
LevelUserHolder APIData::levelUserHolder;

namespace {

// GetNext asks for this level at the top, so level_user needs a row for it.
constexpr int maxUserLevel = 99;

// Left undefined, so a row type without a specialisation fails to compile.
template <class T>
struct Curve;

template <>
struct Curve<RearityLevelCosplayEntity> {
    static constexpr auto& levels = APIData::rearityLevelCosplayHolder;
    static constexpr auto maxLevel = &RearityEntity::cosplayMaxLevel;
};

template <>
struct Curve<RearityLevelSupporterEntity> {
    static constexpr auto& levels = APIData::rearityLevelSupporterHolder;
    static constexpr auto maxLevel = &RearityEntity::supporterMaxLevel;
};

}  // namespace

template <class Self>
Row<Self> RearityLevelRow<Self>::GetNext() const {
    const int maxLevel = (*APIData::rearityHolder.GetByPrimary(rearity)).*Curve<Self>::maxLevel;
    // With a maximum of 50, level 49 leads to 50, and 50 to itself.
    return Curve<Self>::levels.GetByPrimary(rearity, std::min(maxLevel, level + 1));
}

template <class Self>
Row<Self> RearityLevelRow<Self>::GetPrev() const {
    // Level 1 would give 0, which the lower bound turns back into 1.
    return Curve<Self>::levels.GetByPrimary(rearity, std::max(1, level - 1));
}

template struct RearityLevelRow<RearityLevelCosplayEntity>;
template struct RearityLevelRow<RearityLevelSupporterEntity>;

Row<LevelUserEntity> LevelUserEntity::GetNext() const {
    return APIData::levelUserHolder.GetByPrimary(std::min(maxUserLevel, level + 1));
}

Row<LevelUserEntity> LevelUserEntity::GetPrev() const {
    return APIData::levelUserHolder.GetByPrimary(std::max(1, level - 1));
}

}  // namespace Zd::API
