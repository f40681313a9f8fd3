/*
 * Passes the frame from InputQueue to the handlers under the pointer, so it runs after
 * InputQueue::BeginFrame. One gesture is kept between frames: Begin finds the hit object and its
 * press handler, Move offers the press as a drag, and Finish ends it with a drag end or perhaps a
 * click.
 */
#include "Engine/Input/PointerDispatcher.h"

#include <glm/geometric.hpp>

#include "Engine/Input/HitTest.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Input/InputShield.h"

namespace Engine {
namespace {

constexpr float dragThreshold = 14;

// One press, from its beginning to its release. The handlers may be hidden or destroyed at any point of it.
class Gesture {
public:
    void Begin(Vector2 position) {
        // Ends a gesture that is still open, without a click.
        Finish(false);
        event_ = {position, position};
        hit_ = HitTest::At(position);
        // The hit is kept, so an intercepted press can still become a drag.
        if (HitTest::FindHandler(hit_, [](PointerHandler& handler) { return handler.InterceptPress(); })) return;
        pressed_ = HitTest::PressHandler(hit_);
        if (pressed_) pressed_->OnPress(event_);
    }

    void Move(Vector2 position) {
        event_.position = position;
        // Offered again in each frame beyond the threshold until a handler takes it. A travel of
        // (10, 10) is about 14.1 long and is enough; (10, 9) is about 13.5 and is not.
        if (hit_ && glm::length(event_.Travel()) >= dragThreshold) OfferDrag();
        if (dragged_ && dragged_->IsActiveAndEnabled()) dragged_->OnDrag(event_);
    }

    void Finish(bool mayClick) {
        hit_ = nullptr;
        const Ref<PointerHandler> pressed = Release();
        if (const auto dragged = std::exchange(dragged_, nullptr)) {
            dragged->OnDragEnd(event_);
        } else if (mayClick && pressed && pressed == HitTest::PressHandler(HitTest::At(event_.position))) {
            pressed->OnClick(event_);
        }
    }

private:
    void OfferDrag() {
        dragged_ = HitTest::FindHandler(hit_, [this](PointerHandler& handler) { return handler.TakesDrag(event_); });
        if (!dragged_) return;
        hit_ = nullptr;
        // A handler that has both the press and the drag gets its OnRelease only in Finish, just
        // before OnDragEnd.
        if (pressed_ != dragged_) Release();
        dragged_->OnDragBegin(event_);
    }

    Ref<PointerHandler> Release() {
        Ref<PointerHandler> pressed = std::exchange(pressed_, nullptr);
        // The field is already empty here, so one press cannot be released twice.
        if (pressed) pressed->OnRelease(event_);
        return pressed;
    }

    PointerEvent event_;
    Ref<Object> hit_;  // until a handler takes the drag
    Ref<PointerHandler> pressed_;
    Ref<PointerHandler> dragged_;
} gesture;

void TurnWheel(const InputFrame& input) {
    const auto takesWheel = [](PointerHandler& handler) { return handler.TakesWheel(); };
    if (const auto handler = HitTest::FindHandler(HitTest::At(input.position), takesWheel))
        handler->OnWheel(input.wheel);
}

}  // namespace

void PointerDispatcher::Run() {
    const InputFrame& input = InputQueue::Current();
    if (const auto shield = InputShield::Top(); shield && input.back) shield->onBack.OnNext();
    if (input.synthetic) return;
    if (input.down) gesture.Begin(input.position);
    // Also in the frame of the release, so that Finish sees the last position and a quick drag is
    // not taken for a click.
    if (input.held || input.up) gesture.Move(input.position);
    if (input.up) gesture.Finish(!input.cancelled);
    if (input.wheel != 0) TurnWheel(input);
}

}  // namespace Engine
