/*
 * Fills the two result dialogs for received presents from the form each was opened with. A shared
 * base shows the medals given for surplus and the over-limit alert, while each dialog writes its
 * own count text and decides what counts as over the limit. The single result works from the
 * server's answer for one present, the other from totals already added up by the caller.
 */
#include "View/Present/PresentDialogs.h"

#include "API/Master/ItemTables.h"
#include "Common/Extensions.h"
#include "Service/Modal/Modal.h"
#include "UI/Items/InventoryImage.h"

namespace Zd::View {

template <class Form>
class PresentResultModal : public Modal<Form> {
protected:
    // The medal part is hidden at 0, though its text is still written. The alert is independent of
    // it and can appear without any medals.
    void ShowSurplus(int barterMedal, bool isOverLimit) const {
        barter->SetActive(barterMedal > 0);
        textMedalCount->SetText(CountText(barterMedal));
        alertInventoryOver->SetActive(isOverLimit);
    }

    Bound<Text> textCount{this, "textCount"};

private:
    Bound<Object> barter{this, "barter"};
    Bound<Text> textMedalCount{this, "textMedalCount"};
    Bound<Object> alertInventoryOver{this, "alertInventoryOver"};
};

class ModalPresentReceiveResult : public PresentResultModal<ModalPresentReceiveResultForm> {
    Bound<InventoryImage> inventoryImage{this, "inventoryImage"};
    Bound<Text> textName{this, "textName"};
    Bound<Object> result{this, "result"};

    void OnInit() override {
        const auto& received = *form->presentReceive;
        const auto item = InventoryDetail::Make(received.inventoryId, static_cast<int>(received.inventoryForeignId));
        inventoryImage->SetInventoryIconReward(item);
        textName->SetText(item.name);
        // A count of 0 hides this part, which leaves the medals and the alert to tell what
        // happened.
        result->SetActive(received.inventoryCountBehavior > 0);
        textCount->SetText(CountText(received.inventoryCountBehavior));
        ShowSurplus(received.barterMedal, IsOverLimit(received));
    }

    // Surplus costumes and companions become medals, so of those only the medals can be lost.
    static bool IsOverLimit(const APIResponseValuesUserPresentReceive& received) {
        using namespace InventoryData;
        const int kind = received.inventoryId;
        if (kind == IdCosplay || kind == IdSupporter) return received.barterMedalDiscarded > 0;
        // The comparison covers every kind numbered from IdBall to IdMedal, so it depends on the
        // order of those ids. Kinds outside it, other than the two above, never raise the alert,
        // even if some were discarded.
        return kind >= IdBall && kind <= IdMedal && received.inventoryCountDiscarded > 0;
    }
};

class ModalPresentReceiveAllResult : public PresentResultModal<ModalPresentReceiveAllResultForm> {
    void OnInit() override {
        // This counts presents, not the items inside them.
        textCount->SetText(Format("まとめて{0:#,0}件のプレゼントをうけとりました", form->receiveCount));
        ShowSurplus(form->barterMedal, form->barterMedalDiscarded > 0);
    }
};

REGISTER_MODAL(ModalPresentReceiveResult);
REGISTER_MODAL(ModalPresentReceiveAllResult);

}  // namespace Zd::View
