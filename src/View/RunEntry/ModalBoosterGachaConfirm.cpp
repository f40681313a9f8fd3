// Confirms a pull of the booster gacha, paid with balls or with a movie, makes it, and leads to its result.

#include "API/Master/BoosterTables.h"
#include "Common/AppParmanentData.h"
#include "Common/AsyncTaskExtension.h"
#include "Service/Manager/Ads.h"
#include "Service/Modal/Modal.h"
#include "Service/RequestConnectService.h"
#include "View/RunEntry/BoosterPrice.h"
#include "View/RunEntry/RunEntryForms.h"
#include "View/System/ReloadNotice.h"

namespace Zd::View {

// The OK button leads to one request by either way of paying. Its booster is stored, the dialog
// closes, and only then does the result open.
class ModalBoosterGachaConfirm : public Modal<ModalBoosterGachaConfirmForm> {
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};
    Bound<Object> boosterGachaSingle{this, "boosterGachaSingle"};
    Bound<Object> boosterGachaAd{this, "boosterGachaAd"};
    Bound<Object> boosterExchange{this, "boosterExchange"};
    Bound<Text> textGachaSingleBall{this, "textGachaSingleBall"};

    void OnAwake() override {
        Watch(buttonOK->onClick, [this] { BoosterGachaExec(); });
    }

    void OnInit() override {
        boosterGachaSingle->SetActive(!IsByMovie());
        boosterGachaAd->SetActive(IsByMovie());
        boosterExchange->SetActive(IsExchange());
        textGachaSingleBall->SetText(Price().ToString());
    }

    void OnPostClosed() override {
        // Still empty if the player closed the dialog without a pull, and then no result follows.
        if (resultBooster_) Manager::Modal::Create(ModalBoosterGachaResultForm{resultBooster_, form->boosterGacha});
    }

    bool IsByMovie() const { return form->consumeType == BoosterConsumeType::ad; }
    bool IsExchange() const { return form->exchangeBoosterId > 0; }
    BoosterPrice Price() const { return {*form->boosterGacha, IsExchange()}; }

    void BoosterGachaExec() {
        // Checked again on the tap, since the gacha may have ended while the dialog was open.
        if (!form->boosterGacha->IsPublish()) return ShowReloadNotice();
        if (IsByMovie()) return Forget(PlayAdImple());
        // Demand offers the shop itself when the balls are short, so nothing more is done here.
        if (Price().Demand()) Manager::RebootIfFails(BoosterGachaExecImple());
    }

    Task<> PlayAdImple() {
        // The callback holds its own copy of the completion, and setting the result through it
        // resumes the wait below. A movie that was not watched ends in the error dialog, and no
        // pull is requested.
        const Completion<bool> watched;
        Manager::Interstitial::Play([watched](bool isSuccess) { watched.SetResult(isSuccess); }, AdPlaceCode::RunMenu);
        if (!co_await watched.GetTask()) co_return ShowModal<ModalAdErrorForm>();
        co_await BoosterGachaExecImple();
    }

    Task<> BoosterGachaExecImple() {
        APIBoosterGachaPull request;
        request.boosterGachaId = form->boosterGacha->id.Get();
        request.consumeType = form->consumeType;
        request.beforeBall = APIData::userHolder.GetLoginUser()->GetBall();
        const auto answer = co_await request.SendRequest();
        resultBooster_ = APIData::boosterHolder.GetByPrimary(answer.values->boosterId);
        // The run menu takes the held booster from here when it opens, without asking the server,
        // unless a run has been started since.
        AppParmanentData::runMenuBoosterId = resultBooster_->id;

        // The result offers a pull by movie only if the next one has loaded.
        Manager::Request::ConnectStart();
        // The result reads IsPlay once as it opens, so a movie that is ready later would not bring
        // up its button. The wait has a time limit, so a missing movie cannot hold the result
        // back.
        co_await WaitUntilTimer(3, Manager::MovieInterstitial::IsPlay);
        Manager::Request::ConnectEnd();
        Close();
    }

    Row<BoosterEntity> resultBooster_;
};

REGISTER_MODAL(ModalBoosterGachaConfirm);

}  // namespace Zd::View
