/*
 * Draws one treasure step into a cell. Both entry points end in UpdateItem: progress lists pass a
 * finished step, while a run's cleared step is first rebuilt from its key.
 */
#include "View/Treasure/TreasureEventItem.h"

#include "Common/Assets/AssetManager.h"

namespace Zd::View {
namespace {

// The enum's value is the index, so the names must stay in the order of EventType.
const char* KindName(EventType eventType) {
    constexpr std::array names{"デイリー", "合計", "エクストラ"};
    return At(names, static_cast<int>(eventType));
}

}  // namespace

REGISTER_COMPONENT(TreasureEventItem);

void TreasureEventItem::UpdateItem(const TreasureStep& step) {
    ShowWhenLoaded(imageEventItem, AssetManager::LoadTreasureIcon(step.treasureEventId));
    background->Show(NameOf(step.eventType));
    textNo->SetText(Format("{0}\nNo.{1}", KindName(step.eventType), step.no));
    textClearCount->SetText(Format("合計{0}こ以上", step.clearItemCount));
    sliderGuage->Initialize(0, step.clearItemCount, step.gainItemCount);
    inventoryReward->UpdateReward(step.reward, step.rewardCount);
    clear->SetActive(step.isViewCleared);
}

void TreasureEventItem::UpdateItemForClear(const TreasureEventClear& cleared) {
    TreasureStep step = TreasureStep::Make(cleared.treasureEventId, cleared.eventType, cleared.treasureEventClearNo);
    // Make leaves the gain at 0. Setting it to the goal fills the gauge, while isViewCleared stays
    // false and keeps the mark hidden.
    step.gainItemCount = step.clearItemCount;
    UpdateItem(step);
}

}  // namespace Zd::View
