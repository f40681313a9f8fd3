/*
 * Shows one mission with its goal, progress, character and reward, and keeps missions that cannot
 * be tackled yet secret. UpdateItem is the centre: it looks up the player's progress, derives
 * whether the mission is cleared and whether it may be revealed, and passes these two answers to
 * the parts. Pictures arrive later through ShowWhenLoaded, so IsInitialized tells when they are
 * there.
 */
#include "View/Mission/MissionItem.h"

#include "Common/Assets/AssetManager.h"
#include "UI/Items/InventoryImage.h"
#include "UI/Widgets/DesignBackground.h"
#include "UI/Widgets/SliderGuage.h"

namespace Zd::View {
namespace {

constexpr auto secret = "?????";

// The row is empty while the player has no progress on record, so callers test it before reading.
Row<UserMissionGroupMissionEntity> ProgressOf(const Row<MissionGroupMissionEntity>& mission) {
    return APIData::userMissionGroupMissionHolder.GetUserMissionGroupMissionEntityByMissionGroupMission(mission);
}

// A count of 100 with the unit "m" gives "100m以上"; a mission that adds up over runs puts "合計"
// before it.
std::string GoalText(const Row<MissionGroupMissionEntity>& mission) {
    const std::string goal = Format("{0}{1}以上", mission->count, mission->GetMissionEntity()->unit);
    return mission->total ? Format("合計{0}", goal) : goal;
}

}  // namespace

class MissionItemCharacter : public Component {
public:
    void Show(const Row<MissionGroupMissionEntity>& mission, bool isClear) const {
        clear->SetActive(isClear);
        ShowWhenLoaded(image, AssetManager::LoadMissionCharacter(mission->missionCharaId, isClear));
        textName->SetText(mission->GetMissionCharaEntity()->name);
    }

    // The sprite is set when loading ends, so its presence serves as the sign that the picture is
    // ready.
    bool IsInitialized() const { return static_cast<bool>(image->GetSprite()); }

private:
    Bound<Image> image{this, "imageCharacter"};
    Bound<Text> textName{this, "textCharacterName"};
    Bound<Object> clear{this, "clear"};
};

class MissionItemReward : public Component {
public:
    void UpdateReward(const Row<MissionGroupMissionInventoryEntity>& reward, bool isClear) const {
        const auto detail = InventoryDetail::Make(reward->inventoryId, reward->inventoryForeignId);
        GetComponent<InventoryReward>()->UpdateReward(detail, reward->inventoryCount);
        clear->SetActive(isClear);
    }

private:
    Bound<Object> clear{this, "rewardClear"};
};

REGISTER_COMPONENT(MissionItem);
REGISTER_COMPONENT(MissionItemCharacter);
REGISTER_COMPONENT(MissionItemReward);

// The first mission is open even without a progress row. A later one needs a row of its own, not
// cleared, and its predecessor done: mission 3 waits for 2. A predecessor without a row does not
// block it.
bool IsMissionChallengeNow(const Row<MissionGroupMissionEntity>& mission,
                           const Row<UserMissionGroupMissionEntity>& progress) {
    if (mission->subno <= 1) return !progress || !progress->missionClear;
    const auto previous =
        ProgressOf(APIData::missionGroupMissionHolder.GetByPrimary(mission->missionGroupId, mission->subno - 1));
    return progress && !progress->missionClear && (!previous || previous->missionClear);
}

MissionItem::MissionItem()
    : missionBackground(this, "missionBackground"),
      missionCharacter(this, "missionCharacter"),
      missionItemReward(this, "missionItemReward"),
      sliderGuage(this, "sliderGuage") {}

void MissionItem::UpdateItem(const Row<MissionGroupMissionEntity>& mission) {
    // From here on IsInitialized waits for the pictures.
    isMissionItemStarted_ = true;
    const auto rewards = mission->GetMissionGroupMissionInventoryEntities();
    const auto progress = ProgressOf(mission);
    const bool isClear = progress && progress->missionClear;
    // A cleared mission is no longer a challenge but stays readable, hence the two conditions.
    const bool isRevealed = isClear || IsMissionChallengeNow(mission, progress);

    textMissionNo->SetText(Format("ミッション {0}", mission->subno));
    SetMissionDetail(mission->GetMissionEntity(), isRevealed);
    SetMissionProgress(mission, progress ? progress->progressCount.Get() : 0, isRevealed);
    missionBackground->Show(mission->designCode);
    missionCharacter->Show(mission, isClear);
    // Of the mission's rewards, the first is shown.
    missionItemReward->UpdateReward(At(rewards, 0), isClear);
}

void MissionItem::MissionDetail(int missionGroupId, int missionGroupMissionSubno) {
    UpdateItem(APIData::missionGroupMissionHolder.GetByPrimary(missionGroupId, missionGroupMissionSubno));
}

// Same as MissionDetail: the cleared look comes from the player's progress, not from which of the
// two is called.
void MissionItem::ClearDetail(int missionGroupId, int missionGroupMissionSubno) {
    MissionDetail(missionGroupId, missionGroupMissionSubno);
}

bool MissionItem::IsInitialized() const {
    // An item that has not been filled loads nothing, so it must not keep a waiting caller back.
    if (!isMissionItemStarted_) return true;
    // A secret mission's icon is hidden and not requested, so it counts as settled without a
    // sprite.
    const bool isIconSettled = !imageTrigger->IsActiveSelf() || imageTrigger->GetSprite();
    return isIconSettled && missionCharacter->IsInitialized();
}

void MissionItem::SetMissionDetail(const Row<MissionEntity>& kind, bool isRevealed) {
    imageTrigger->SetActive(isRevealed);
    textTriggerName->SetText(isRevealed ? kind->comment.Get() : secret);
    if (isRevealed) ShowWhenLoaded(imageTrigger, AssetManager::LoadMissionIcon(kind->id));
}

void MissionItem::SetMissionProgress(const Row<MissionGroupMissionEntity>& mission, std::int64_t count,
                                     bool isRevealed) const {
    textMissionCounter->SetText(isRevealed ? GoalText(mission) : secret);
    // The bar makes sense for goals that add up, so others hide it even when revealed.
    sliderGuage->SetActive(isRevealed && mission->total);
    const int goal = mission->count;
    // Progress past the goal fills the bar and no more: 130 of 100 gives 100. The minimum is taken
    // in 64 bits, before the cast, so a huge count cannot overflow the int.
    sliderGuage->Initialize(0, goal, static_cast<int>(std::min<std::int64_t>(count, goal)));
}

}  // namespace Zd::View
