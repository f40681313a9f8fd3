// What the player's balances are made of, and how they came about.

#include "API/Endpoints/InventoryEndpoints.h"
#include "API/Master/ItemTables.h"
#include "API/Player/AccountTable.h"
#include "API/Player/EventTables.h"
#include "Common/DateTimeExtension.h"
#include "Common/Extensions.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/Modal.h"
#include "UI/Lists/ListInitializer.h"
#include "View/Shop/ShopForms.h"

namespace Zd::View {

class ModalPaymentInfo : public Modal<ModalPaymentInfoForm> {
    Bound<Text> textPaymentCharge{this, "textPaymentCharge"};
    Bound<Text> textPaymentFree{this, "textPaymentFree"};

    void OnAwake() override {
        const auto user = APIData::userHolder.GetLoginUser();
        // The texts are filled only through these watches, so they follow a balance that changes
        // while the dialog is open.
        Watch(user->ballPaid, [this](int count) { textPaymentCharge->SetText(ToStringComma(count)); });
        Watch(user->ballFree, [this](int count) { textPaymentFree->SetText(ToStringComma(count)); });
    }

    void OnInit() override { Manager::Audio::PlayVOICE(VoiceList::pibbo_145); }
};

// A row of either tab.
class UseHistoryItem : public Component {
public:
    void UpdateItem(const Row<UserEventInventoryEntity>& change) const {
        const int count = change->inventoryCountBehavior;
        textCreated->SetText(DateTimeExtension::FormatPtHistory(change->created));
        textComment->SetText(change->comment);
        // Only a gain needs its sign added: 500 becomes "+500", while -300 brings its own minus
        // and 0 stays "0".
        textCount->SetText(Format("{0}{1}", count > 0 ? "+" : "", count));
        textBallType->SetText(BallType(change->inventoryId));
    }

private:
    // Free and paid balls are told apart; for other inventory, such as medals, the column stays
    // blank.
    static const char* BallType(int inventoryId) {
        if (inventoryId == InventoryData::IdBallFree) return "無償";
        return inventoryId == InventoryData::IdBallPaid ? "有償" : "";
    }

    Bound<Text> textCreated{this, "textCreated"};
    Bound<Text> textComment{this, "textComment"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textBallType{this, "textBallType"};
};

using UseHistoryRecycleScrollSetup = CellList<Row<UserEventInventoryEntity>, &UseHistoryItem::UpdateItem>;

// Both tabs read their rows from the same holder, so a switch of tabs requests the history again
// instead of keeping two lists.
class ModalUseHistory : public Modal<ModalUseHistoryForm> {
    using Target = APIUserEventInventoryHistory::EnumTarget;

    struct Tab {
        Target target;
        Bound<ButtonOnClick> button;
        Bound<Object> scrollArea;
        Bound<UseHistoryRecycleScrollSetup> scrollSetup;
        Bound<Object> textNoData;
    };

    // The tabs are members and are not moved, so the handlers can keep pointers to them for as
    // long as the dialog lives.
    Tab ball_{
        Target::ball, {this, "buttonGold"}, {this, "scrollAreaGold"}, {this, "scrollGold"}, {this, "textNoDataGold"}};
    Tab medal_{Target::medal,
               {this, "buttonMedal"},
               {this, "scrollAreaMedal"},
               {this, "scrollMedal"},
               {this, "textNoDataMedal"}};

    void OnAwake() override {
        for (Tab* tab : {&ball_, &medal_}) {
            // Both lists stay hidden until the first answer has come.
            tab->scrollArea->SetActive(false);
            Watch(tab->button->onClick, [this, tab] { Forget(History(tab)); });
        }
    }

    Task<> OnInitAsync() override {
        // The ball tab is the one shown at first. The voice waits until its history is there.
        co_await History(&ball_);
        Manager::Audio::PlayVOICE(VoiceList::pibbo_146);
    }

    // The target tells the server which history to send. The rows are then taken from the holder
    // and not from the answer itself, so they have to be read after the request has finished.
    Task<> History(Tab* tab) {
        APIUserEventInventoryHistory api;
        api.target = tab->target;
        co_await api.SendRequest();
        // The dialog may have been closed in the meantime, and its tabs with it.
        if (!IsAlive()) co_return;

        const auto rows = APIData::userEventInventoryHolder.GetHistory();
        // Goes over both tabs, so that the one being left loses its list and also its "no data"
        // text. That text appears only on the chosen tab, and only if there are no rows.
        for (Tab* each : {&ball_, &medal_}) {
            each->scrollArea->SetActive(each == tab);
            each->textNoData->SetActive(each == tab && rows.empty());
        }
        // Called for an empty history too, so the list is given the current rows in either case.
        tab->scrollSetup->Show(rows);
    }
};

REGISTER_MODAL(ModalPaymentInfo);
REGISTER_COMPONENT(UseHistoryItem);
REGISTER_COMPONENT(UseHistoryRecycleScrollSetup);
REGISTER_MODAL(ModalUseHistory);

}  // namespace Zd::View
