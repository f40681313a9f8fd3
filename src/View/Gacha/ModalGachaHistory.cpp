// What the player has drawn, the newest first.

#include "API/Endpoints/InventoryEndpoints.h"
#include "API/Player/EventTables.h"
#include "Common/DateTimeExtension.h"
#include "Common/InventoryDetail.h"
#include "Service/Modal/Modal.h"
#include "UI/Items/InventoryImage.h"
#include "UI/Lists/ListInitializer.h"
#include "View/Gacha/GachaDialogs.h"

namespace Zd::View {

// One line of the history: the item's picture, name and count, with the gacha it came from and the
// time. The cell list calls UpdateItem with the row to show.
class GachaHistoryItem : public Component {
public:
    void UpdateItem(const Row<UserEventInventoryEntity>& line) const {
        inventoryImage->SetInventoryIconReward({line->inventoryId, line->inventoryForeignId});
        textCount->SetText(Format("x{0}", line->inventoryCountBehavior));
        textName->SetText(InventoryDetail::Make(line->inventoryId, line->inventoryForeignId).name);
        // The gacha's name is taken from the row's comment, not looked up by id.
        textGachaName->SetText(line->comment);
        textCreated->SetText(DateTimeExtension::FormatPtHistory(line->created));
    }

private:
    Bound<InventoryImage> inventoryImage{this, "inventoryImage"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textGachaName{this, "textGachaName"};
    Bound<Text> textCreated{this, "textCreated"};
};

using GachaHistoryRecycleScrollSetup = CellList<Row<UserEventInventoryEntity>, &GachaHistoryItem::UpdateItem>;

// Requests the history when it opens and fills the list once the answer is there.
class ModalGachaHistory : public Modal<ModalGachaHistoryForm> {
    Bound<Object> scrollArea{this, "scrollArea"};
    Bound<GachaHistoryRecycleScrollSetup> scrollSetup{this, "scroll"};
    Bound<Object> textNoData{this, "textNoData"};

    Task<> OnInitAsync() override {
        APIUserEventInventoryHistory api;
        // Limits the request to gacha entries.
        api.target = APIUserEventInventoryHistory::EnumTarget::gacha;
        co_await api.SendRequest();
        // The dialog may have been closed during the request, and its bound objects must not be
        // touched then.
        if (!IsAlive()) co_return;
        // The rows are read from the table, not from the answer, so this has to come after the
        // awaited request.
        scrollSetup->Show(APIData::userEventInventoryHolder.GetHistory());
        scrollArea->SetActive(true);
        // The count is valid only after Show has set the rows; an empty history gets the notice
        // instead.
        textNoData->SetActive(scrollSetup->counts() == 0);
    }
};

REGISTER_COMPONENT(GachaHistoryItem);
REGISTER_COMPONENT(GachaHistoryRecycleScrollSetup);
REGISTER_MODAL(ModalGachaHistory);

}  // namespace Zd::View
