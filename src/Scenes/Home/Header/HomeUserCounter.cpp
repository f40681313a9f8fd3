/*
 * Shows a balance as a series of count-ups of 1.5 seconds. CountOnTo queues the targets and starts
 * CountAll if it isn't running, so one routine works them off in order.
 */
#include "Scenes/Home/Header/HomeUserCounter.h"

#include "API/Master/ItemTables.h"
#include "Common/Extensions.h"

namespace Zd::Scenes::Home {
namespace {

constexpr double countSeconds = 1.5;

}  // namespace

int HomeUserCounter::MaxValue() const {
    return APIData::inventoryHolder.GetByPrimary(inventoryId_)->maxDisplay;
}

void HomeUserCounter::UpdateParam(int param, int beforeParam) {
    // Set before the target is queued, since CountOnTo may start the count-up.
    beforeParam_ = beforeParam;
    CountOnTo(param);
}

void HomeUserCounter::CountOnTo(int target) {
    paramQueue_.push_back(std::min(target, MaxValue()));
    if (!counting_.IsRunning()) counting_ = StartRoutine(CountAll());
}

Routine HomeUserCounter::CountAll() {
    while (!paramQueue_.empty()) {
        while (countupWait) co_await NextFrame();
        co_await CountTo(Dequeue(paramQueue_));
    }
}

Routine HomeUserCounter::CountTo(int target) {
    const int cap = MaxValue();
    for (double timer = 0; timer < countSeconds;) {
        timer += Time::Delta();
        // The share stops at 1, so a long last frame can't overshoot. From 100 to 200, 0.75
        // seconds give 150.
        const double value = std::lerp(beforeParam_, target, std::min(timer / countSeconds, 1.0));
        text->SetText(ToStringComma(std::min(static_cast<int>(value), cap)));
        co_await NextFrame();
    }
    text->SetText(ToStringComma(target));
    // The next target in the queue counts from here.
    beforeParam_ = target;
}

REGISTER_COMPONENT(HomeUserCounter);

}  // namespace Zd::Scenes::Home
