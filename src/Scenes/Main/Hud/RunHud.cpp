/*
 * Score, distance and treasure reach the display through watches set in Start, while
 * GameController pushes the timers on each frame and the speed level when it changes. The
 * companions' icons are filled in once.
 */
#include "Scenes/Main/Hud/RunHud.h"

#include "API/Master/TreasureTables.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(SpriteNumberController);
REGISTER_COMPONENT(TimerRing);
REGISTER_COMPONENT(RunHud);

void TimerRing::Show(RunTimers& timers) const {
    const RunTimer& timer = timers.Of(kind_);
    circle_->fillAmount = timer.Fill();
    // Switches the object just when the state changes. The call comes from RunHud, so a ring that
    // is inactive can still turn itself on.
    if (timer.IsRunning() != IsActiveSelf()) SetActive(timer.IsRunning());
}

void RunHud::Start() {
    const MainResultData& result = *MainResultData::instance();
    Watch(result.score, [this](std::int64_t score) { numbers->UpdateScore(score); });
    Watch(result.distance, [this](int metres) { numbers->UpdateDistance(metres); });
    // Later levels are pushed from outside, so the first one has to be set here.
    SetSpeedGauge(result.speedLevel);
    ShowTreasure();
    ShowCompanions();
}

void RunHud::ShowTreasure() {
    // Without a treasure event the gauge is left as it is and its count is not watched.
    if (!APIData::treasureEventHolder.publish()) return;
    treasureGauge_->SetActive(true);
    treasureIcon_->SetSprite(MainServerData::instance()->treasureIcon);
    Watch(MainResultData::instance()->treasureScore, [this](int count) { treasureNumber_->UpdateSpriteNumber(count); });
}

void RunHud::ShowCompanions() const {
    const auto& companions = MainServerData::instance()->otomoAnimationInfo;
    // The shorter list sets the limit: two places and three companions show the first two.
    for (int i = 0; i < std::min(otomoIcons_.Count(), static_cast<int>(companions.size())); ++i) {
        otomoIcons_[i]->SetSprite(companions[i].icon);
        otomoIcons_[i]->GetObject()->Parent()->SetActive(true);
    }
}

void RunHud::ShowTimers(RunTimers& timers) const {
    for (const auto& ring : rings_) ring->Show(timers);
}

void RunHud::ShowTamberloSoul(int count) const {
    soulCount_->SetText("x" + ToString(count));
    tamberloSoulObject_->SetActive(count != 0);
}

void RunHud::SetSpeedGauge(int level) const {
    // Lights the one image whose index equals the level; a level outside the list leaves them all
    // dark.
    for (int i = 0; i < speedGaugeImage_.Count(); ++i) speedGaugeImage_[i]->SetEnabled(i == level);
}

}  // namespace Zd::Scenes::Main
