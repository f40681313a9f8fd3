// The confirmation, the odds and the two notices.

#include "View/Gacha/GachaDialogs.h"

#include "Common/Extensions.h"
#include "Service/Manager/Audio.h"
#include "View/Gacha/GachaControls.h"
#include "View/Web/ModalWebViewBase.h"

namespace Zd::View {

// Asks before a pull. What it shows follows from the ConsumeRule of the form's consumeType, and
// the pull itself is left to the form's gachaExec.
class ModalGachaConfirm : public Modal<ModalGachaConfirmForm> {
    using Payment = Model::ConsumeRule::Payment;

    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textGachaPattern{this, "textGachaPattern"};
    Bound<Text> textGachaPrice{this, "textGachaPrice"};
    Bound<Text> textUserBall{this, "textUserBall"};
    Bound<Text> textUserBallLabel{this, "textUserBallLabel"};
    Bound<Object> explainPaid{this, "explainPaid"};
    Bound<Object> bodyBall{this, "bodyBall"};
    Bound<Object> bodyFree{this, "bodyFree"};
    Bound<Object> bodyAd{this, "bodyAd"};
    // Remembers that OK was the way out, since OnPostClosed runs for other ways of closing as
    // well.
    bool isOK_ = false;

    void OnAwake() override {
        // The click only sets the flag; CloseOn closes the dialog, and OnPostClosed then reads the
        // flag.
        Watch(buttonOK->onClick, [this] { isOK_ = true; });
        CloseOn(buttonOK);
    }

    void OnInit() override {
        const Model::ConsumeRule& rule = Model::ConsumeRule::Of(form->consumeType);
        // Paid balls get their own explanation and label, on top of the body shared by the rules
        // that cost balls.
        const bool isPaid = rule.payment == Payment::PaidBall;
        bodyFree->SetActive(rule.payment == Payment::Ticket);
        bodyAd->SetActive(rule.payment == Payment::Ad);
        bodyBall->SetActive(rule.CostsBalls());
        explainPaid->SetActive(isPaid);

        textName->SetText(ReplaceHalfSpace(form->gacha->name.Get()));
        textGachaPattern->SetText(rule.pattern);
        textGachaPrice->SetText(CountText(rule.Price(*form->gacha)));
        textUserBallLabel->SetText(isPaid ? "有償おべるーん所持数" : "おべるーん所持数");
        // The balance comes from the same rule as the price, so the two amounts shown belong to
        // one kind of payment.
        textUserBall->SetText(ToStringComma(rule.Balance()));
        Manager::Audio::PlayVOICE(VoiceList::pibbo_066);
    }

    void OnPostClosed() override {
        // Runs after closing, so a dialog opened by the callback doesn't meet this one still open.
        // Any exit without OK drops the pull.
        if (isOK_) Call(form->gachaExec);
    }
};

// The page depends on the gacha, so the address is built from the form's gachaId.
class ModalGachaRatio : public WebViewModal<ModalGachaRatioForm> {
    std::string WebViewURL() const override { return Config::WebView::gachaRatio(form().gachaId); }
};

using ModalGachaAdNonStock = Modal<ModalGachaAdNonStockForm>;
using ModalGachaAdError = Modal<ModalGachaAdErrorForm>;

REGISTER_MODAL(ModalGachaConfirm);
REGISTER_MODAL(ModalGachaRatio);
// This notice and the next are plain Modal types without code of their own; their forms supply the
// layout.
REGISTER_MODAL(ModalGachaAdNonStock);
REGISTER_MODAL(ModalGachaAdError);

}  // namespace Zd::View
