/*
 * Writes a class's name at once and its icon when the picture has loaded; a call by id first looks
 * up the row.
 */
#include "View/Ranking/RankingClassInfo.h"

#include "Common/Assets/AssetManager.h"

namespace Zd::View {

REGISTER_COMPONENT(RankingClassInfo);

void RankingClassInfo::UpdateRankingClassInfo(const Row<RunClassEntity>& runClass) const {
    if (!runClass) return;
    ShowWhenLoaded(imageClass, AssetManager::LoadClassIcon(runClass->id));
    textClassName->SetText(runClass->name);
}

void RankingClassInfo::UpdateRankingClassInfo(int runClassId) const {
    UpdateRankingClassInfo(APIData::runClassHolder.GetByPrimary(runClassId));
}

}  // namespace Zd::View
