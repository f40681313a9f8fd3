// Free balls for a movie, a few times a day: the offer, and the dialogs that end it.

#include "API/Endpoints/ShopEndpoints.h"
#include "API/Master/ConfigFilter.h"
#include "Common/AppParmanentData.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/ShowModal.h"
#include "View/Home/AdBonusForms.h"
#include "View/Home/MovieOffer.h"

namespace Zd::View {
namespace {

// Sent as the day's limit while debugAdBonusInfinite is on; otherwise the request carries 0 in its
// place.
constexpr int debugMaxCountPerDay = 99;

std::string BonusText() {
    return Format("x{0}", APIData::configFilter.adBonusTakeBallFree());
}

// The request names the bonus being taken, not those already had: with adBonusTodayCount at 2 it
// sends 3.
Task<> TakeBonus() {
    APIAdBonusTake request;
    request.count = APIData::userHolder.GetLoginUser()->adBonusTodayCount + 1;
    request.debugMaxCountPerDay = AppParmanentData::debugAdBonusInfinite ? debugMaxCountPerDay : 0;
    co_await request.SendRequest();
}

}  // namespace

// With a daily maximum of 5, counts 0 to 4 pass and 5 does not. The debug switch skips the
// comparison.
bool HasAdBonusLeft(const UserEntity& user) {
    return AppParmanentData::debugAdBonusInfinite ||
           user.adBonusTodayCount < APIData::configFilter.adBonusMaxCountPerDay();
}

class ModalBonusAd : public MovieOffer<ModalBonusAdForm> {
    Bound<Text> textCount{this, "textCount"};

    void OnInit() override {
        textCount->SetText(BonusText());
        Manager::Audio::PlayVOICE(VoiceList::pibbo_131);
    }

    void PlayMovie(Manager::AdFinished finished) override {
        // The count is read at the press, not when the dialog opens. With nothing left, the
        // callback gets false at once, so the dialog closes and the error dialog follows without a
        // movie.
        if (!HasAdBonusLeft(*APIData::userHolder.GetLoginUser())) return finished(false);
        Manager::MovieReward::Play(std::move(finished), AdPlaceCode::Bonus);
    }

    Task<> PostClosedAsyncTask() override {
        // An empty isSuccessAd equals neither true nor false, so closing the offer without
        // pressing the watch button opens no further dialog.
        if (isSuccessAd == true) {
            // The result dialog waits for the request to complete, so it does not announce balls
            // that are still being asked for.
            co_await TakeBonus();
            ShowModal<ModalBonusAdResultForm>();
        } else if (isSuccessAd == false) {
            ShowModal<ModalBonusAdErrorForm>();
        }
        co_await MovieOffer::PostClosedAsyncTask();
    }
};

class ModalBonusAdResult : public Modal<ModalBonusAdResultForm> {
    Bound<Text> textCount{this, "textCount"};

    void OnInit() override { textCount->SetText(BonusText()); }
};

class ModalBonusAdError : public Modal<ModalBonusAdErrorForm> {};
class ModalBonusAdNonStock : public Modal<ModalBonusAdNonStockForm> {};

REGISTER_MODAL(ModalBonusAd);
REGISTER_MODAL(ModalBonusAdResult);
REGISTER_MODAL(ModalBonusAdError);
REGISTER_MODAL(ModalBonusAdNonStock);

}  // namespace Zd::View
