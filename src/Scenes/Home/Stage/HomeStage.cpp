/*
 * Keeps the figures on the lanes in step with the player's tables. A table change leads to a
 * lookup of what is equipped; a lane whose figure must change is first emptied and then given a
 * routine that waits for the model and places it. Each lane holds the handle of its own routine,
 * so a later change can stop a load that has not finished.
 */
#include "Scenes/Home/Stage/HomeStage.h"

#include "Common/Assets/AssetManager.h"

namespace Zd::Scenes::Home {
namespace {

constexpr int areaPositionCount = 15;

// 0 for an empty slot.
int SupporterInSlot(int equipNo) {
    // Slots are matched by number, so the order of the rows in the table does not matter.
    for (const Row<UserSupporterEntity>& equipped : APIData::userSupporterHolder.GetByEquiptmentAll()) {
        if (equipped->equipNo == equipNo) return equipped->supporterId;
    }
    return 0;
}

}  // namespace

void HomeStage::RefreshTopCosplay() {
    Watch(APIData::userCosplayHolder.all.RP(), [this] {
        const Row<UserCosplayEntity> worn = APIData::userCosplayHolder.GetByEquiptment();
        // With nothing worn in the table, the figure that stands there is kept.
        if (!worn) return;
        Empty(cosplayLane_);
        Load(cosplayLane_, AssetManager::LoadCosplayTop(worn->cosplayId));
    });
}

void HomeStage::RefreshTopOtomo() {
    Watch(APIData::userSupporterHolder.all.RP(), [this] { SetSupporterEquip(); });
}

void HomeStage::SetSupporterEquip() {
    int equipNo = 0;
    for (Lane& lane : otomoLanes_) {
        const int supporterId = SupporterInSlot(++equipNo);
        // Stores the new id and skips a lane that already had it, so its figure is not reloaded.
        // If the slots go from 4, 0, 7 to 4, 9, 7, just the second lane is touched.
        if (std::exchange(lane.supporterId, supporterId) == supporterId) continue;
        Empty(lane);
        if (supporterId != 0) Load(lane, AssetManager::LoadOtomoTop(supporterId));
    }
}

void HomeStage::Empty(Lane& lane) {
    // Must come before the children are destroyed and the next load starts, or the old routine
    // could still add its figure beside the new one.
    lane.loading.Stop();
    for (const auto& figure : lane.object->Children()) figure->Destroy();
}

void HomeStage::Load(Lane& lane, Task<Layout> model) {
    lane.loading = StartRoutine(Place(lane.object, lane.cell, std::move(model)));
}

Routine HomeStage::Place(Ref<Object> lane, int cell, Task<Layout> model) {
    const Layout layout = co_await model;
    if (!layout) co_return;
    Transform& figure = Instantiate(layout, lane)->transform;
    // The height comes from the model's own layout; just the horizontal place is set here.
    figure.SetLocalPosition({DefaultCharacterPostion(cell), figure.LocalPosition().y, 0});
}

// The costume's lane sets the cells of all lanes.
float HomeStage::DefaultCharacterPostion(int cell) const {
    // Gives the middle of a cell, measured from the lane's centre. At a width of 1500 a cell is
    // 100 wide: cell 8 gives 100 * 7.5 - 750 = 0, cell 7 gives -100 and cell 10 gives 200.
    const float width = cosplayLane_.object->transform.Size().x;
    return width / areaPositionCount * (static_cast<float>(cell) - 0.5F) - width / 2;
}

REGISTER_COMPONENT(HomeStage);

}  // namespace Zd::Scenes::Home
