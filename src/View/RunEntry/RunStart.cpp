/*
 * Takes the player from the start button to the run's scene, with up to two dialogs between. Begin
 * hands PreGameStart to the run menu as its callback, and the medal warning calls GameStart from
 * its own button. A step whose dialog is not needed calls the next one directly.
 */
#include "View/RunEntry/RunStart.h"

#include "API/Master/ConfigFilter.h"
#include "API/Master/GachaTables.h"
#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Runtime/Random.h"
#include "Service/Manager.h"
#include "Service/Manager/Attribution.h"
#include "View/RunEntry/RunEntryForms.h"
#include "View/System/ReloadNotice.h"

namespace Zd::View::RunStart {
namespace {

using APIData::configFilter;
using APIData::configHolder;

constexpr std::array startVoices{VoiceList::pibbo_224, VoiceList::pibbo_218, VoiceList::pibbo_210};

bool IsRunMenuOpen() {
    return configHolder.IsLive(ConfigData::configRunMenuStart) && APIData::boosterGachaHolder.publish() &&
           Util::DateTimeNow() >= configFilter.runmenuStart();
}

bool IsWarningHiddenToday() {
    return Util::CompareByString(AppParmanentData::medalLimitedCheck.Get(), Util::StringNowDate(), false);
}

bool IsMedalWarning() {
    // The limit itself counts: with a warning value of 80, the dialog appears from 80 medals on.
    return configHolder.IsLive("run_medal_daily_warning") &&
           APIData::userHolder.GetLoginUser()->GetDailyRunMedal() >= configFilter.runMedalDailyWarning();
}

}  // namespace

void Begin() {
    // The flag is cleared as it is read, so the notice stops one press only.
    if (std::exchange(AppParmanentData::isRefreshForGameStart, false)) return ShowReloadNotice();
    if (!IsRunMenuOpen()) return PreGameStart();
    Manager::Audio::PlaySE(SEList::se009);
    Manager::Modal::Create(ModalRunMenuForm{.runStartCallback = PreGameStart});
}

void PreGameStart() {
    if (IsWarningHiddenToday() || !IsMedalWarning()) return GameStart();
    Manager::Modal::Create(ModalMedalLimitedForm{});
}

void GameStart() {
    Manager::Audio::PlayVOICE(Random::Scenery().Pick(startVoices));
    Manager::Audio::FadeOutBGM(1);
    // Not waited for, so the event below is sent while the scene is still loading.
    Forget(Manager::LoadScene(Scene::MainPrepare));
    Manager::Attribution::TrackEvent(AttributionConfig::topStart);
}

}  // namespace Zd::View::RunStart
