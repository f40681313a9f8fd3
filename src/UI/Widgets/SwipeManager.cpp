/*
 * Times a drag from its begin event to its end event, and reports it as a swipe when it was both
 * quick enough and long enough sideways.
 */
#include "UI/Widgets/SwipeManager.h"

namespace Zd::UI {

REGISTER_COMPONENT(SwipeManager);

void SwipeManager::Configure(const LayoutNode& node) {
    node.Read("ThresholdSenconds", ThresholdSenconds);
    node.Read("ThresholdDistance", ThresholdDistance);
}

void SwipeManager::Awake() {
    Watch(onDragBegin, [this] { beginTime_ = Time::Real(); });
    Watch(onDragEnd, [this](const PointerEvent& event) { Judge(event.Travel().x); });
}

void SwipeManager::Judge(float travel) const {
    if (!isEnabled || !IsActiveAndEnabled() || Time::Real() - beginTime_ >= ThresholdSenconds) return;
    // The sign picks the side and the subject gets the bare distance: -120 against a threshold of
    // 100 sends 120 to OnSwipeLeft.
    if (std::abs(travel) >= ThresholdDistance) (travel < 0 ? OnSwipeLeft : OnSwipeRight).OnNext(std::abs(travel));
}

}  // namespace Zd::UI
