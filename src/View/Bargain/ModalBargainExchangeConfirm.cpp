/*
 * Lets the player set a count and sends the exchange to the server. OnInit builds the order from
 * the article, and each change of the count passes through ChangeCount, which redraws the texts
 * and decides which buttons respond. BargainBuyExec sends the order, notes the count and closes
 * the dialog. The caller hears of it only in OnPostClosed, so its next dialog does not open over
 * this one.
 */
#include "API/Endpoints/InventoryEndpoints.h"
#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "Service/Manager/Recovery.h"
#include "Service/Modal/Modal.h"
#include "View/Bargain/BargainDialogs.h"
#include "View/Bargain/BargainGoods.h"
#include "View/Bargain/BargainOrder.h"

namespace Zd::View {

class ModalBargainExchangeConfirm : public Modal<ModalBargainExchangeConfirmForm> {
    Bound<BargainGoods> goods{this, "goods"};
    Bound<Text> textItemName{this, "textItemName"};
    Bound<Text> textBuyCount{this, "textBuyCount"};
    Bound<Text> textNeedMedal{this, "textNeedMedal"};
    Bound<Text> textUserMedal{this, "textUserMedal"};
    Bound<Text> textExchange{this, "textExchange"};
    Bound<ButtonOnClick> buttonExchange{this, "buttonExchange"};
    Bound<ButtonOnClick> buttonPlus{this, "buttonPlus"};
    Bound<ButtonOnClick> buttonMinus{this, "buttonMinus"};
    BargainOrder order_;
    // As it was sent: the count can still be changed while the dialog closes.
    int boughtCount_ = 0;

    // Read from the user's row at each call, so the checks follow the current balance.
    static int Medals() { return APIData::userHolder.GetLoginUser()->medal; }

    void OnAwake() override {
        Watch(buttonMinus->onClick, [this] { ChangeCount(-1); });
        Watch(buttonPlus->onClick, [this] { ChangeCount(+1); });
        Watch(buttonExchange->onClick, [this] {
            // Once an exchange has succeeded, boughtCount_ is above 0 and further taps during
            // closing send nothing. The obstacle is worked out anew at the tap and not taken from
            // the button's state.
            if (boughtCount_ == 0 && order_.Obstacle(Medals()).empty()) Manager::RebootIfFails(BargainBuyExec());
        });
    }

    void OnInit() override {
        const auto& article = form->bargainArticleEntity;
        // The count is not named here and so starts at its default of 1.
        order_ = {.price = article->useInventoryCount, .stock = StockLeft(article), .upperLimit = UpperLimit(article)};
        goods->Show(article);
        textItemName->SetText(Format("{0}を", goods->Name()));
        textUserMedal->SetText(ToStringComma(Medals()));
        // A step of 0 leaves a count of 1 as it is and serves to draw the first state.
        ChangeCount(0);
    }

    // With a price of 300 and a stock of 3, a step from 2 to 3 shows a cost of 900 and locks the
    // plus button, since 3 is not below the stock. The room left and the medals do not limit the
    // count; they lock the exchange button and put their reason on it.
    void ChangeCount(int step) {
        order_.Add(step);
        textBuyCount->SetText(std::to_string(order_.count));
        textNeedMedal->SetText(ToStringComma(order_.Total()));
        buttonMinus->bInteractable = order_.CanLower();
        buttonPlus->bInteractable = order_.CanRaise();

        const std::string obstacle(order_.Obstacle(Medals()));
        buttonExchange->bInteractable = obstacle.empty();
        textExchange->SetText(obstacle.empty() ? "交換" : obstacle);
    }

    Task<> BargainBuyExec() {
        const auto& article = *form->bargainArticleEntity;
        APIBargainBuy request;
        request.bargainId = article.bargainId;
        request.bargainSubno = article.bargainSubno;
        request.buyCount = order_.count;
        request.takeInventoryId = article.takeInventoryId;
        request.takeInventoryForeignId = article.takeInventoryForeignId;
        request.useInventoryId = article.useInventoryId;
        // An order without an obstacle costs no more than the player's medals, which are an int,
        // so narrowing the 64-bit total loses nothing.
        request.useInventoryTotalCount = static_cast<int>(order_.Total());
        // Has to be read before the request is sent, as it states the balance before the exchange.
        request.beforeUseInventoryCount = Medals();
        co_await request.SendRequest();
        boughtCount_ = request.buyCount;
        // The dialog can have gone while the answer was awaited, and then there is nothing left to
        // close.
        if (IsAlive()) Close();
    }

    void OnPostClosed() override {
        // Still 0 when the player backs out, which keeps the callback from running.
        if (boughtCount_ > 0) Call(form->callbaclResultExec, boughtCount_);
    }
};

REGISTER_MODAL(ModalBargainExchangeConfirm);

}  // namespace Zd::View
