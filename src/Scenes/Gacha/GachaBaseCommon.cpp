/*
 * Carries a pull from the tap to the result dialog. GachaConfirm checks and asks, OnConfirmed puts
 * the advertisement in front if there is one, and GachaExecImple runs Pull, which sends the
 * request, keeps the results and loads the GachaDirection scene. When that scene unloads,
 * GachaResult shows what was kept. The flag isGachaExec_ spans these steps: it blocks a second
 * pull and marks the page that the unload event is meant for.
 */
#include "Scenes/Gacha/GachaBaseCommon.h"

#include "API/Player/AccountTable.h"
#include "Common/ResponseEvent.h"
#include "Scenes/Gacha/GachaHandOver.h"
#include "Service/Manager.h"
#include "Service/Manager/Ads.h"
#include "Service/Manager/Notifications.h"
#include "Service/RequestConnectService.h"
#include "View/Gacha/GachaDialogs.h"
#include "View/Shop/ShopForms.h"

namespace Zd::Scenes {

using Model::ConsumeRule;
using Model::ConsumeType;
using Payment = ConsumeRule::Payment;

void GachaBaseCommon::Awake() {
    Watch(Manager::onUnloadSceneEnd(), [this](Scene scene) {
        // The event tells of any scene and reaches each page that listens, so the flag picks out
        // the page whose pull was being presented.
        if (scene == Scene::GachaDirection && isGachaExec_) GachaResult();
    });
}

void GachaBaseCommon::GachaConfirm(ConsumeType consumeType) {
    const ConsumeRule& rule = ConsumeRule::Of(consumeType);
    if (isGachaExec_ || !rule.IsOffered(*gacha)) return;

    // An advertisement that cannot play is reported before any balance is looked at. For the rest
    // a balance equal to the price is enough: at a price of 50, 50 leads to the confirmation and
    // 49 to the purchase dialog.
    if (rule.payment == Payment::Ad && !Manager::MovieReward::IsPlay()) {
        Manager::Modal::Create(View::ModalGachaAdNonStockForm{});
    } else if (rule.Balance() < rule.Price(*gacha)) {
        Manager::Modal::Create(View::ModalPurchasePaymentConfirmForm{.isPaid = rule.payment == Payment::PaidBall});
    } else {
        Manager::Modal::Create(View::ModalGachaConfirmForm{gacha, consumeType, [page = Ref(this), consumeType] {
                                                               if (page) page->OnConfirmed(consumeType);
                                                           }});
    }
}

void GachaBaseCommon::OnConfirmed(ConsumeType consumeType) {
    // The flag is still down while an advertisement plays, so one that is broken off leaves
    // nothing to undo.
    if (consumeType != ConsumeType::ad) return Forget(GachaExecImple(consumeType));
    const auto onFinished = [page = Ref(this)](bool watched) {
        if (page) page->OnAdFinished(watched);
    };
    Manager::MovieReward::Play(onFinished, AdPlaceCode::Gacha);
}

void GachaBaseCommon::OnAdFinished(bool watched) {
    if (!watched) return Manager::Modal::Create(View::ModalGachaAdErrorForm{});
    Forget(GachaExecImple(ConsumeType::ad));
}

Task<> GachaBaseCommon::GachaExecImple(ConsumeType consumeType) {
    // Raised before the first wait, so that a second tap is turned away from here on. After
    // success it stays up, because the result dialog is still to come; only a failure lowers it
    // here.
    isGachaExec_ = true;
    currentConsumeType_ = consumeType;
    try {
        co_await Pull();
    } catch (...) {
        isGachaExec_ = false;
        Manager::Request::ConnectEnd();
        throw;
    }
    Manager::Request::ConnectEnd();
    // Reached only after a pull that went through, since a failure has left by the throw above.
    if (consumeType == ConsumeType::free) Manager::LocalNotification::SendGachaFree();
    if (consumeType == ConsumeType::ad) Manager::LocalNotification::SendGachaAd();
}

Task<> GachaBaseCommon::Pull() {
    const ConsumeRule& rule = ConsumeRule::Of(currentConsumeType_);
    APIGachaPull api;
    api.gachaId = gacha->id.Get();
    api.consumeType = currentConsumeType_;
    api.beforeBall = APIData::userHolder.GetLoginUser()->ball.Get();
    // The results are read from the board after the answer, so nothing of an earlier pull may
    // remain on it.
    GachaBoard::Reset();
    try {
        co_await api.SendRequest();
    } catch (...) {
        // The pull may have been paid for. Only a login brings the balance and the prize.
        Manager::ShowReboot();
        throw;
    }

    Manager::Request::ConnectStart();
    results_ =
        rule.isBundle ? GachaBoard::MakeGachaResultDataBundle() : std::vector{GachaBoard::MakeGachaResultDataSingle()};
    // Set before the presentation scene is loaded, so that it is there on arrival. The first value
    // is true for a single pull.
    ResponseEvent::GachaResult = {!rule.isBundle, co_await MakeGachaAnimaParametor(results_, currentConsumeType_)};
    if (IsAlive()) co_await Manager::LoadSceneAdditive(Scene::GachaDirection);
}

void GachaBaseCommon::GachaResult() {
    const View::GachaResultInputs inputs{
        .gacha = gacha,
        .consumeType = currentConsumeType_,
        .gachaConfirmExec =
            [page = Ref(this)](ConsumeType again) {
                if (page) page->GachaConfirm(again);
            },
        .closeExec =
            [page = Ref(this)] {
                // Until the dialog calls this, gachaConfirmExec has no effect, because
                // GachaConfirm returns while the flag is up. To pull again the dialog must close
                // first.
                if (page) page->isGachaExec_ = false;
            },
    };
    if (ConsumeRule::Of(currentConsumeType_).isBundle) {
        Manager::Modal::Create(View::ModalGachaResultManyForm{inputs, results_});
    } else {
        // A pull that is not a bundle stores exactly one result, so index 0 exists.
        Manager::Modal::Create(View::ModalGachaResultForm{inputs, At(results_, 0)});
    }
}

}  // namespace Zd::Scenes
