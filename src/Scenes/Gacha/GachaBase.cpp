/*
 * Fills one gacha's page and wires its pull buttons to GachaConfirm in the base class, which
 * carries the pull from there. UpdateGacha has to supply the row before a button is tapped, since
 * the handlers read it at that time. It also starts the banner load, whose end or time limit
 * isUpdateGachaComplete reports.
 */
#include "Scenes/Gacha/GachaBase.h"

#include "API/Player/GachaHistoryTables.h"
#include "Common/Assets/AssetManager.h"
#include "Common/Extensions.h"
#include "Runtime/Timers.h"
#include "Service/Manager/Modals.h"
#include "View/Gacha/GachaControls.h"
#include "View/Gacha/GachaDialogs.h"

namespace Zd::Scenes {

REGISTER_COMPONENT(GachaBase);

void GachaBase::Awake() {
    // The base listens here for the end of the presentation scene. Without this call a pull would
    // never reach its result dialog.
    GachaBaseCommon::Awake();
    Watch(buttonRatio->onClick, [this] { Manager::Modal::Create(View::ModalGachaRatioForm{gacha->id}); });
}

void GachaBase::UpdateGacha(Row<GachaEntity> row) {
    gacha = std::move(row);
    textName->SetText(gacha->name);
    for (const auto& button : GetObject()->FindComponentsInChildren<View::GachaButton>(true)) {
        button->ShowPrice(*gacha);
        Watch(button->OnChosen(), [this](Model::ConsumeType type) { GachaConfirm(type); });
    }

    // Exactly one of the three panels is active. The once-daily case goes first, so a gacha that
    // is both once-daily and free shows only gachaTypeBallPlusDailyOnce.
    const bool isOnceDaily = gacha->IsGachaOnceDailySingle();
    gachaTypeBallPlusDailyOnce->SetActive(isOnceDaily);
    gachaTypeBall->SetActive(!isOnceDaily && !gacha->IsGachaFree());
    gachaTypeFree->SetActive(!isOnceDaily && gacha->IsGachaFree());
    if (isOnceDaily) {
        textGachaOnceDailySinglePriceAfter->SetText(CountText(gacha->onceDailySingleInventoryCount));
        // The pull is used by an answer, and comes back by the clock.
        Watch(APIData::userGachaOnceDailyHolder.all.RP(), [this] { PreOnceDailySingleGacha(); });
        Watch(Interval(1), [this] { PreOnceDailySingleGacha(); });
    }

    constexpr double bannerWaitSeconds = 3;
    // A banner that fails or is slow cannot hold the page up: started at second 100, it counts as
    // complete once 103 has passed, even without a sprite.
    bannerDeadline_ = Time::Now() + bannerWaitSeconds;
    ShowWhenLoaded(imageMain, AssetManager::LoadGachaBanner(gacha->id));
}

bool GachaBase::isUpdateGachaComplete() const {
    return imageMain->GetSprite() || Time::Now() > bannerDeadline_;
}

void GachaBase::PreOnceDailySingleGacha() const {
    const auto today = APIData::userGachaOnceDailyHolder.GetByOnceDailyToday(gacha->id);
    // A record for today means that the daily pull is used, and the object appears. On a new day
    // the lookup finds none and it is hidden again.
    gachaOnceDailySinglePriceAfter->SetActive(static_cast<bool>(today));
}

void GachaBase::EnableGacha(bool enable) const {
    buttonRatio->SetActive(enable);
    gachaType->SetActive(enable);
}

}  // namespace Zd::Scenes
