// The small dialogs: why a purchase cannot be made, consent, too few balls, the legal notices, and a failed movie.

#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "Common/PurchaseManager.h"
#include "View/Shop/ShopForms.h"
#include "View/Web/ModalWebViewBase.h"

namespace Zd::View {

// The text is asked for each time the dialog opens, so it is the message that PurchaseManager
// gives at that moment.
class ModalPurchaseMaintenance : public Modal<ModalPurchaseMaintenanceForm> {
    Bound<Text> textMainte{this, "textMainte"};

    void OnInit() override { textMainte->SetText(PurchaseManager::MaintenancePurchaseMessage()); }
};

// Adds nothing to the base modal, but the type is still needed to tie the form to a dialog in the
// registration below.
class ModalPurchaseLimitAge : public Modal<ModalPurchaseLimitAgeForm> {};

class ModalPurchaseLimitUpper : public Modal<ModalPurchaseLimitUpperForm> {};

class ModalPurchaseLimitOver : public Modal<ModalPurchaseLimitOverForm> {
    Bound<Text> textPurchaseUserMonth{this, "textPurchaseUserMonth"};
    Bound<Text> textPurchaseBuyPrice{this, "textPurchaseBuyPrice"};

    // The month's total and the price are shown side by side and are not added up here. The
    // pattern groups thousands, so 12000 reads ￥12,000, and its last digit keeps a zero visible as
    // ￥0.
    void OnInit() override {
        textPurchaseUserMonth->SetText(Format("￥{0:#,0}", APIData::userHolder.GetLoginUser()->totalPaidThisMonth));
        textPurchaseBuyPrice->SetText(Format("￥{0:#,0}", form->buyPrice));
    }
};

// Consent is noted at the click and acted on only after the dialog has closed, so whatever the
// callback opens does not meet this dialog still on screen. Closing in some other way leaves the
// flag false, and the callback is not run.
class ModalPurchaseNonAdult : public Modal<ModalPurchaseNonAdultForm> {
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};
    bool isOK_ = false;

    void OnAwake() override {
        Watch(buttonOK->onClick, [this] { isOK_ = true; });
        CloseOn(buttonOK);
    }

    void OnPostClosed() override {
        if (isOK_) Call(form->closeCalback);
    }
};

// One dialog serves two shortages. The form's isPaid picks both the wording and the balance, and
// the two must agree: paid balls alone, or the ball balance.
class ModalPurchasePaymentConfirm : public Modal<ModalPurchasePaymentConfirmForm> {
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textExplain{this, "textExplain"};
    Bound<Text> textUserBallLabel{this, "textUserBallLabel"};
    Bound<Text> textUserBall{this, "textUserBall"};
    Bound<ButtonOnClick> buttonPayment{this, "buttonPayment"};
    // Tells a close by the payment button from other closes, because OnPostClosed runs for both.
    bool isPayment_ = false;

    void OnAwake() override {
        Watch(buttonPayment->onClick, [this] { isPayment_ = true; });
        CloseOn(buttonPayment);
    }

    void OnInit() override {
        const auto user = APIData::userHolder.GetLoginUser();
        // This word heads all three texts, so the title for paid balls becomes 有償おべるーん不足.
        const std::string balls = form->isPaid ? "有償おべるーん" : "おべるーん";
        textTitle->SetText(balls + "不足");
        textExplain->SetText(balls + "が不足しています");
        textUserBallLabel->SetText(balls + "所持数");
        textUserBall->SetText(ToStringComma(form->isPaid ? user->ballPaid : user->ball));
    }

    void OnPostClosed() override {
        // The shop waits until this dialog is gone. A fresh form leaves wasShown false, so the
        // shop does not take this for its own return.
        if (isPayment_) Manager::Modal::Create(ModalPurchaseShopForm{});
    }
};

// Both pages share one web view: WebViewURL names the page to begin with, and each button loads
// its page into the same view.
class ModalPurchaseLegal : public WebViewModal<ModalPurchaseLegalForm> {
    Bound<ButtonOnClick> buttonLegalTokutei{this, "buttonLegalTokutei"};
    Bound<ButtonOnClick> buttonLegalShikin{this, "buttonLegalShikin"};

    std::string WebViewURL() const override { return Config::WebView::leagalTokutei(); }

    void OnAwake() override {
        // This override replaces the base's OnAwake, so the base's own set-up has to be called by
        // hand before the buttons are wired.
        ModalWebViewBase::OnAwake();
        Watch(buttonLegalTokutei->onClick, [this] { OpenWebView(Config::WebView::leagalTokutei()); });
        Watch(buttonLegalShikin->onClick, [this] { OpenWebView(Config::WebView::leagalShikin()); });
    }
};

class ModalAdError : public Modal<ModalAdErrorForm> {};

REGISTER_MODAL(ModalPurchaseMaintenance);
REGISTER_MODAL(ModalPurchaseLimitAge);
REGISTER_MODAL(ModalPurchaseLimitUpper);
REGISTER_MODAL(ModalPurchaseLimitOver);
REGISTER_MODAL(ModalPurchaseNonAdult);
REGISTER_MODAL(ModalPurchasePaymentConfirm);
REGISTER_MODAL(ModalPurchaseLegal);
REGISTER_MODAL(ModalAdError);

}  // namespace Zd::View
