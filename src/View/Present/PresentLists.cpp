/*
 * Fills the cells of the present box: those still waiting and those in the history. Each list
 * setup passes its row to the cell's component, and a common base draws the contents. A waiting
 * cell also keeps its present's id and deadline, so that a timer can refresh the time left and a
 * tap can send the id out through the list's onReceive. Receiving itself is left to whoever
 * listens there.
 */
#include "View/Present/PresentLists.h"

#include "Common/DateTimeExtension.h"
#include "Common/Extensions.h"
#include "Common/InventoryDetail.h"
#include "Runtime/Timers.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "UI/Items/InventoryImage.h"

namespace Zd::View {

// What a cell shows of a present, whether it still waits or has left the box.
class PresentCell : public Component {
protected:
    // Takes either kind of row, as long as it has the inventory fields and comment read here under
    // the same names.
    void ShowContents(const auto& present) const {
        const auto detail = InventoryDetail::Make(present.inventoryId, present.inventoryForeignId);
        inventoryImage->SetInventoryIconReward(detail);
        textExplain->SetText(present.comment);
        textName->SetText(detail.name);
        textCount->SetText(CountText(present.inventoryCount));
    }

    // Open to the derived cells because its meaning differs: time left for a waiting present, date
    // of treatment in the history.
    Bound<Text> textReceiveDate{this, "textReceiveDate"};

private:
    Bound<InventoryImage> inventoryImage{this, "inventoryImage"};
    Bound<Text> textExplain{this, "textExplain"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textCount{this, "textRewardCount"};
};

class PresentItem : public PresentCell {
public:
    // A cell can be filled again for another present, so the button is enabled anew after an
    // earlier tap. The id and the deadline must be stored before ShowTimeLeft, which reads both.
    void UpdateItem(const Row<UserPresentEntity>& present) {
        ShowContents(*present);
        userPresentId_ = present->id;
        presentLimitDateTime_ = present->OutOfDateTime();
        buttonReceive->bInteractable = true;
        ShowTimeLeft();
    }

private:
    void Awake() override {
        Watch(Interval(1), [this](int) { ShowTimeLeft(); });
        Watch(buttonReceive->onClick, [this] {
            // Disabled before the id is sent, so a second tap cannot send it twice. Only the next
            // UpdateItem enables it again.
            buttonReceive->bInteractable = false;
            list->onReceive.OnNext(userPresentId_);
        });
    }

    void ShowTimeLeft() const {
        // The timer starts in Awake and may tick before the cell has a present; until then the id
        // is 0 and there is no deadline to show.
        if (userPresentId_ <= 0) return;
        textReceiveDate->SetText(Format("あと {0}", DateTimeExtension::LimitByDayNow(presentLimitDateTime_)));
    }

    Bound<PresentItemRecycleScrollSetup> list{this, "scrollPresent"};
    Bound<ButtonOnClick> buttonReceive{this, "buttonReceive"};
    std::int64_t userPresentId_ = 0;
    DateTime presentLimitDateTime_;
};

class PresentHistoryItem : public PresentCell {
public:
    void UpdateItem(const Row<UserPresentHistoryEntity>& history) const {
        ShowContents(*history);
        textReceiveDate->SetText(DateTimeExtension::FormatPtHistory(history->treated));
        // The note is only for presents that left the box without being received.
        textReceiveResult->SetActive(!history->IsReceived());
    }

private:
    Bound<Text> textReceiveResult{this, "textReceiveResult"};
};

REGISTER_COMPONENT(PresentItem);
REGISTER_COMPONENT(PresentHistoryItem);
REGISTER_COMPONENT(PresentItemRecycleScrollSetup);
REGISTER_COMPONENT(PresentHistoryItemRecycleScrollSetup);

void PresentItemRecycleScrollSetup::SetupCell(const Ref<Object>& cell, const Row<UserPresentEntity>& present, int) {
    cell->GetComponent<PresentItem>()->UpdateItem(present);
}

void PresentHistoryItemRecycleScrollSetup::SetupCell(const Ref<Object>& cell,
                                                     const Row<UserPresentHistoryEntity>& history, int) {
    cell->GetComponent<PresentHistoryItem>()->UpdateItem(history);
}

}  // namespace Zd::View
