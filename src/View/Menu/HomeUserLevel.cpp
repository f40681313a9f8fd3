#include "View/Menu/HomeUserLevel.h"

#include "API/Master/LevelTables.h"

namespace Zd::View {
namespace {

constexpr std::int64_t expFraction = 100;

// How far the level has come, from 0 to expFraction. The top level is full.
std::int64_t Progress(const LevelUserEntity& level, int totalExp) {
    const int span = level.userLevelupTotalExpNext - level.userLevelupTotalExp;
    if (level.userLevelupTotalExpNext <= 0 || span <= 0) return expFraction;
    return std::min((totalExp - level.userLevelupTotalExp) * expFraction / span, expFraction);
}

}  // namespace

void HomeUserLevel::UpdateLevel(int level, int totalExp) const {
    levelDigits->UpdateLevel(level);
    sliderExp->SetRange(0, expFraction);
    sliderExp->SetValue(static_cast<float>(Progress(*APIData::levelUserHolder.GetByPrimary(level), totalExp)));
}

REGISTER_COMPONENT(HomeUserLevel);

}  // namespace Zd::View
