// Shows the booster that was drawn, and offers to exchange it for another.

#include "Common/Extensions.h"
#include "Service/Manager/Ads.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/Modal.h"
#include "View/RunEntry/BoosterIcon.h"
#include "View/RunEntry/BoosterPrice.h"
#include "View/RunEntry/RunEntryForms.h"

namespace Zd::View {

// A further pull is only noted on the tap. The confirmation opens from OnPostClosed, once this
// dialog is out of the way.
class ModalBoosterGachaResult : public Modal<ModalBoosterGachaResultForm> {
    Bound<BoosterIcon> boosterIcon{this, "boosterIcon"};
    Bound<Text> textBooster{this, "textBooster"};
    Bound<Text> textUserBall{this, "textUserBall"};
    Bound<Text> textGachaSingleBall{this, "textGachaSingleBall"};
    Bound<ButtonOnClick> buttonBoosterGachaSingle{this, "buttonBoosterGachaSingle"};
    Bound<ButtonOnClick> buttonBoosterGachaAd{this, "buttonBoosterGachaAd"};

    void OnAwake() override {
        Watch(buttonBoosterGachaSingle->onClick, [this] { PullAgain(BoosterConsumeType::single); });
        Watch(buttonBoosterGachaAd->onClick, [this] { PullAgain(BoosterConsumeType::ad); });
    }

    void OnInit() override {
        boosterIcon->Show(*form->booster);
        textBooster->SetText(form->booster->name);
        textUserBall->SetText(ToStringComma(APIData::userHolder.GetLoginUser()->ball));
        textGachaSingleBall->SetText(Price().ToString());
        // Decided once at opening; the button does not follow a movie that becomes ready later.
        buttonBoosterGachaAd->SetActive(Manager::MovieInterstitial::IsPlay());
        StartRoutine(DelayAudio());
    }

    void OnPostClosed() override {
        // Balls are checked only for a paid pull. If they are short, Demand has already opened the
        // way to the shop, so the confirmation is left out.
        if (!again_ || (again_ == BoosterConsumeType::single && !Price().Demand())) return;
        // The booster just drawn is handed on as the one to be replaced.
        Manager::Modal::Create(ModalBoosterGachaConfirmForm{form->boosterGacha, *again_, form->booster->id});
    }

    // The exchange price applies without a check, since the player now holds the drawn booster.
    BoosterPrice Price() const { return {*form->boosterGacha, true}; }

    void PullAgain(BoosterConsumeType consumeType) {
        again_ = consumeType;
        Close();
    }

    static Routine DelayAudio() {
        Manager::Audio::PlayJingle(JingleList::jingle013);
        // Keeps the voice from starting on top of the jingle.
        co_await DelayFrames(20);
        Manager::Audio::PlayVOICE(VoiceList::pibbo_094);
    }

    // Empty as long as no further pull was asked for, so plain closing leads nowhere.
    std::optional<BoosterConsumeType> again_;
};

REGISTER_MODAL(ModalBoosterGachaResult);

}  // namespace Zd::View
