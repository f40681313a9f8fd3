// Puts each UFO that the server has scheduled into a free slot of the sky when its time comes, and catches it when it
// is tapped.

#include <set>

#include "API/Endpoints/InventoryEndpoints.h"
#include "Common/AppParmanentData.h"
#include "Runtime/Random.h"
#include "Runtime/Timers.h"
#include "Scenes/Home/Header/HomeGainItemContorller.h"
#include "Scenes/Home/Header/HomeUserCounter.h"
#include "Scenes/Home/Ufo/HomeUFO.h"
#include "Service/Manager.h"
#include "Service/Manager/Ads.h"
#include "Service/RequestConnectService.h"
#include "View/Home/AdBonusForms.h"

namespace Zd::Scenes::Home {
namespace {

// Keeps a counter from counting up until the catch ends, however it does.
class CountupHold {
public:
    explicit CountupHold(Ref<HomeUserCounter> counter) : counter_(std::move(counter)) { counter_->countupWait = true; }
    // A copy would release the counter when it is destroyed, while the first hold is still meant
    // to last.
    CountupHold(const CountupHold&) = delete;
    CountupHold& operator=(const CountupHold&) = delete;
    ~CountupHold() {
        // The counter may have gone with its scene while the catch was waiting.
        if (counter_) counter_->countupWait = false;
    }

private:
    Ref<HomeUserCounter> counter_;
};

// Ends when the dialog has closed.
template <class Form>
Task<> ShowAndWait(Form form) {
    // The callback holds its own copy of the completion, since this function returns long before
    // the dialog closes.
    const Completion<> closed;
    form.closeCallback = [closed] { closed.SetResult(); };
    Manager::Modal::Create(std::move(form));
    return closed.GetTask();
}

// Whether the movie counted; nothing if the player did not want it.
Task<std::optional<bool>> ShowOffer(const Row<UserUfoEntity>& userUfo) {
    // Three outcomes share one task: true or false from the movie, and no value when the dialog is
    // just closed.
    const Completion<std::optional<bool>> outcome;
    Manager::Modal::Create(View::ModalUfoBonusAdForm{
        .userUfo = userUfo,
        .closeAdResultCallback = [outcome](bool isSuccessAd) { outcome.SetResult(isSuccessAd); },
        .closeCallback = [outcome] { outcome.SetResult(std::nullopt); },
    });
    return outcome.GetTask();
}

Task<bool> EarnBonus(Row<UserUfoEntity> userUfo) {
    // No offer is made unless the UFO carries a bonus and the movie service reports that it can
    // play; the catch then goes on without one.
    if (!userUfo->bonus || !Manager::MovieInterstitial::IsPlay()) co_return false;
    const std::optional<bool> watched = co_await ShowOffer(userUfo);
    // An empty optional equals neither false nor true. A player who declined therefore sees no
    // error dialog, and gets no bonus from the line below either.
    if (watched == false) co_await ShowAndWait(View::ModalUfoBonusAdErrorForm{});
    co_return watched == true;
}

}  // namespace

// Control runs from a timer that looks for due UFOs, through placing one in a slot, to the catch
// that its tap starts. The catch waits several times, and the scene may be left during any of
// these waits.
class HomeUFOController : public Component {
    Bound<Object> ufoBase{this, "ufo"};
    // A slot is taken as long as its UFO is under it.
    BoundList<Object> ufoArea{this, "ufoArea"};
    Bound<HomeGainItemContorller> gainItemContorller{this, "gainItems"};
    Bound<HomeUserCounter> homeUserBall{this, "homeUserBall"};
    Bound<HomeUserCounter> homeUserMedal{this, "homeUserMedal"};

    void Start() override {
        Watch(Interval(1), [this] { PlaceDueUfos(); });
    }

    void PlaceDueUfos() {
        for (const Row<UserUfoEntity>& row : APIData::userUfoHolder.Where(&UserUfoEntity::IsActiveNow)) {
            // The order matters: a UFO that was already placed must not reach MakeUFO. When no
            // slot is free, MakeUFO returns false and the id is not recorded, so the same UFO is
            // tried again a second later.
            if (scheduleChecker_.contains(row->id) || !MakeUFO(row)) continue;
            scheduleChecker_.insert(row->id);
            AppParmanentData::debugTopUFOActiveSubject.OnNext();
        }
    }

    bool MakeUFO(const Row<UserUfoEntity>& row) {
        const Ref<Object> slot = GetRandomArea();
        if (!slot) return false;
        const Ref<HomeUFO> ufo = Instantiate(ufoBase, slot)->GetComponent<HomeUFO>();
        ufo->MakeUfo(row);
        // The row and the UFO are captured by value, so they are still at hand when the tap comes,
        // long after this method has returned.
        Watch(ufo->onTouchUFO, [this, row, ufo] { Manager::RebootIfFails(UfoCatch(row, ufo)); });
        return true;
    }

    Ref<Object> GetRandomArea() const {
        const int forced = AppParmanentData::debugUFOPlace;
        std::vector<Ref<Object>> free;
        for (int index = 0; index < ufoArea.Count(); ++index) {
            // The debug switch counts from 1: 2 allows just index 1, and anything below 1 allows
            // all slots. If the forced slot is taken, no other is used in its place.
            const bool isAllowed = forced < 1 || index == forced - 1;
            if (isAllowed && !ufoArea[index]->FindComponentInChildren<HomeUFO>()) free.push_back(ufoArea[index]);
        }
        // The empty reference tells MakeUFO that there is no room at present.
        return free.empty() ? Ref<Object>() : Random::Scenery().Pick(free);
    }

    Task<> UfoCatch(Row<UserUfoEntity> row, Ref<HomeUFO> ufo) {
        const bool withBonus = co_await EarnBonus(row);
        // The offer may have outlived the scene. Nothing has been requested yet at this point, so
        // the catch is simply dropped.
        if (!IsAlive()) co_return;
        // Read before the request, so that the dialog and the animation show the amounts that
        // applied at the tap, whatever the response does to the tables.
        const int inventoryId = row->inventoryId;
        const int count = row->inventoryCount;
        // With a count of 5 and a rate of 3 the bonus makes 15; without it the gain stays 5.
        const int gain = withBonus ? count * row->bonusRate : count;

        // Both counters are held, whichever item is gained. The holds live in the coroutine's
        // frame, so they last through the request and the result dialog, and are released on a
        // failure as well.
        const CountupHold holdBalls(homeUserBall), holdMedals(homeUserMedal);
        co_await RequestCatch(row->id, withBonus);
        // After the request the catch is done on the server's side, so a scene that is gone now
        // merely skips the dialog and the animation.
        if (withBonus && IsAlive()) co_await ShowAndWait(View::ModalUfoBonusAdResultForm{inventoryId, count, gain});
        if (IsAlive()) PostUfoCatch(ufo, inventoryId, gain);
    }

    // Static, so it touches no member of a scene that may disappear while the request is under
    // way.
    static Task<> RequestCatch(std::int64_t userUfoId, bool withBonus) {
        Manager::Request::AnimationExchange();
        APIUfoCatch request;
        request.userUfoId = userUfoId;
        request.bonus = withBonus;
        co_await request.SendRequest();
    }

    void PostUfoCatch(const Ref<HomeUFO>& ufo, int inventoryId, int count) const {
        // The UFO stays in its slot until it has faded, and the slot counts as taken until then.
        // The callback holds the reference that it needs for destroying it.
        ufo->FadeOut().OnComplete([ufo] { ufo->GetObject()->Destroy(); });
        gainItemContorller->MakeGainAnimation(ufo->GetTransform().Position(), inventoryId, count, true);
    }

    // The UFOs placed so far: none comes twice in one visit.
    std::set<std::int64_t> scheduleChecker_;
};

REGISTER_COMPONENT(HomeUFOController);

}  // namespace Zd::Scenes::Home
