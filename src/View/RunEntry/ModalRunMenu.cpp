// Before a run: who runs along, the booster that the player holds, and the booster gacha.

#include "API/Endpoints/RunEndpoints.h"
#include "API/Master/ItemTables.h"
#include "Common/AppParmanentData.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Service/Manager/Ads.h"
#include "Service/Modal/Modal.h"
#include "UI/Items/EquipmentIcons.h"
#include "View/RunEntry/BoosterIcon.h"
#include "View/RunEntry/BoosterPrice.h"
#include "View/RunEntry/RunEntryForms.h"
#include "View/System/ReloadNotice.h"

namespace Zd::View {

// OnInitAsync finds the active gacha and the held booster before anything is shown. The price, the
// texts and the buttons all work from these two values.
class ModalRunMenu : public Modal<ModalRunMenuForm> {
    Bound<Text> textBoosterGachaHeaderTitle{this, "textBoosterGachaHeaderTitle"};
    Bound<Text> textGachaSingleBall{this, "textGachaSingleBall"};
    Bound<BoosterIcon> boosterIcon{this, "boosterIcon"};
    Bound<Object> boosterEmpty{this, "boosterEmpty"};
    Bound<EquipmentIcons> equipment{this, "equipment"};
    Bound<ButtonOnClick> buttonBoosterGachaSingle{this, "buttonBoosterGachaSingle"};
    Bound<ButtonOnClick> buttonBoosterGachaAd{this, "buttonBoosterGachaAd"};
    Bound<ButtonOnClick> buttonBoosterGachaRatio{this, "buttonBoosterGachaRatio"};
    Bound<ButtonOnClick> buttonBoosterGachaHelp{this, "buttonBoosterGachaHelp"};
    Bound<ButtonOnClick> buttonRunStart{this, "buttonRunStart"};

    void OnAwake() override {
        Watch(buttonBoosterGachaSingle->onClick, [this] { BoosterGachaConfirmExec(BoosterConsumeType::single); });
        Watch(buttonBoosterGachaAd->onClick, [this] { BoosterGachaConfirmExec(BoosterConsumeType::ad); });
        Watch(buttonBoosterGachaRatio->onClick,
              [this] { Manager::Modal::Create(ModalBoosterGachaRatioForm{boosterGacha_->id}); });
        Watch(buttonBoosterGachaHelp->onClick,
              [this] { Manager::Modal::Create(ModalBoosterGachaHelpForm{boosterGacha_->id}); });
        Watch(buttonRunStart->onClick, [this] {
            // The run uses the booster up.
            AppParmanentData::isRunMenuRefresh = true;
            Call(form->runStartCallback);
        });
    }

    // If the answer is bad, the dialog service reports that and closes the menu.
    Task<> OnInitAsync() override {
        // Keeps the unfilled layout out of sight during the request. It becomes visible only after
        // every part has been filled.
        baseCanvasGroup()->alpha = 0;
        boosterGacha_ = APIData::boosterGachaHolder.GetActiveOne();
        // The other methods dereference boosterGacha_ unchecked, so the menu must not be filled
        // without one.
        if (!boosterGacha_) co_return ShowReloadNotice();

        boosterId_ = co_await HeldBoosterId();
        // The menu may have been closed during the request, so its widgets are touched only past
        // this point.
        if (!IsAlive()) co_return;
        ShowBooster();
        equipment->UpdateEquipCosplay();
        equipment->UpdateEquipSupporter();
        baseCanvasGroup()->alpha = 1;
    }

    // The stored id serves until a run has been started. The flag is cleared only after the answer
    // has been stored, so a request that brings none is made again next time.
    static Task<int> HeldBoosterId() {
        if (AppParmanentData::isRunMenuRefresh) {
            const auto answer = co_await APIRunInit{}.SendRequest();
            AppParmanentData::runMenuBoosterId = answer.values->boosterId;
            AppParmanentData::isRunMenuRefresh = false;
        }
        // A stored -1 becomes 0, so that "greater than 0" is the one test for a held booster.
        co_return std::max(AppParmanentData::runMenuBoosterId, 0);
    }

    // With a booster held, the pull replaces it and costs the exchange price.
    BoosterPrice Price() const { return {*boosterGacha_, boosterId_ > 0}; }

    void ShowBooster() const {
        const bool isHeld = boosterId_ > 0;
        if (isHeld) boosterIcon->Show(*APIData::boosterHolder.GetByPrimary(boosterId_));
        boosterEmpty->SetActive(!isHeld);
        textBoosterGachaHeaderTitle->SetText(isHeld ? "ブースターを\nおトクに交換できるよ！"
                                                    : "ブースターボックスで\nゲットしよう！");
        textGachaSingleBall->SetText(Price().ToString());
        // The gacha must allow movies and one must be ready. This is the state at drawing time, so
        // the tap checks the movie again.
        buttonBoosterGachaAd->SetActive(boosterGacha_->adEnable && Manager::Interstitial::IsPlay());
    }

    void BoosterGachaConfirmExec(BoosterConsumeType consumeType) const {
        // The order matters: a gacha that has ended is reported before the shop or a missing movie
        // is brought up. Each failed check ends the tap, so at most one dialog opens.
        if (!boosterGacha_->IsPublish()) return ShowReloadNotice();
        if (consumeType == BoosterConsumeType::single && !Price().Demand()) return;
        if (consumeType == BoosterConsumeType::ad && !Manager::Interstitial::IsPlay()) {
            return ShowModal<ModalAdNonStockForm>();
        }
        // An id of 0 makes this a plain pull; an id such as 5 makes the confirmation show the
        // exchange and its price.
        Manager::Modal::Create(ModalBoosterGachaConfirmForm{boosterGacha_, consumeType, boosterId_});
    }

    Row<BoosterGachaEntity> boosterGacha_;
    int boosterId_ = 0;
};

// Needs no code of its own; the layout named in its form is all there is to show.
class ModalAdNonStock : public Modal<ModalAdNonStockForm> {};

REGISTER_COMPONENT(BoosterIcon);
REGISTER_MODAL(ModalRunMenu);
REGISTER_MODAL(ModalAdNonStock);

}  // namespace Zd::View
