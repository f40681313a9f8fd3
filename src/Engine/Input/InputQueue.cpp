/*
 * Queues what the device reports and turns it into one InputFrame at a time. Each event is a
 * function that changes the frame and returns whether more events may follow in it. BeginFrame
 * starts a fresh frame and runs events until one returns false or none are left; Current then
 * returns the result. A flick is one event that puts its own later steps at the front of the
 * queue, so it spreads over three frames.
 */
#include "Engine/Input/InputQueue.h"

#include <deque>
#include <functional>

#include "Engine/Input/InputShield.h"
#include "Runtime/Time.h"

namespace Engine {
namespace {

constexpr Vector2 flickStart{375, 667};
constexpr float flickLength = 200;
// What a finger needs to come back from the side and flick again. Keys can be struck much faster than game code, which
// was made for fingers, takes flicks.
constexpr int returnFrames = 13;

// Applies itself to the frame, and tells whether the frame can take more.
using Event = std::function<bool()>;

// The device's position is kept apart from the frame's, so that the pointer can go back to it
// after a flick.
struct State {
    std::deque<Event> events;
    InputFrame frame;
    Vector2 devicePosition{0};
    std::optional<Rect> textFocus;
    std::int64_t fingerBackAt = 0;
    std::optional<FlickDirection> earlyFlick;
} state;

void MoveTo(Vector2 position) {
    state.devicePosition = state.frame.position = position;
}

bool BeginPress() {
    state.frame.down = state.frame.held = true;
    return false;
}

bool EndPress() {
    // A release with no press held changes nothing and lets the frame go on.
    state.frame.up = std::exchange(state.frame.held, false);
    return !state.frame.up;
}

Vector2 ToVector(FlickDirection direction) {
    // In the order of FlickDirection, whose values are the indices.
    constexpr Vector2 vectors[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return vectors[static_cast<int>(direction)];
}

bool IsFingerBack() {
    return Time::FrameCount() >= state.fingerBackAt;
}

bool BeginFlick(FlickDirection direction) {
    if (state.textFocus || state.frame.held) return true;
    if (direction != FlickDirection::Up) {
        // Until the finger is back, only the latest flick is remembered. After a sideways flick in
        // frame 100, one to the left in frame 105 waits until frame 113; one downwards in frame
        // 108 would replace it.
        state.earlyFlick = IsFingerBack() ? std::nullopt : std::optional(direction);
        if (state.earlyFlick) return true;
    }
    if (ToVector(direction).x != 0) state.fingerBackAt = Time::FrameCount() + returnFrames;
    state.frame.synthetic = true;
    state.frame.position = flickStart;
    // Pushed in reverse, so the move runs before the release. A flick up is pressed at (375, 667),
    // is at (375, 867) in the next frame and is released there in the one after.
    state.events.push_front(EndPress);
    state.events.push_front([direction] {
        state.frame.position += ToVector(direction) * flickLength;
        return false;
    });
    return BeginPress();
}

template <class Change>
void Post(Change change) {
    state.events.push_back([change] {
        change();
        return true;
    });
}

void PostEdit(TextEdit edit) {
    Post([edit = std::move(edit)] { state.frame.edits.push_back(edit); });
}

}  // namespace

void InputQueue::Press(Vector2 position) {
    Move(position);
    state.events.push_back(BeginPress);
}

void InputQueue::Move(Vector2 position) {
    Post([position] { MoveTo(position); });
}

void InputQueue::Release(Vector2 position) {
    Move(position);
    state.events.push_back(EndPress);
}

void InputQueue::Cancel() {
    // Runs in the same frame as the release that follows it. With no press held there is nothing
    // to cancel, and the flag stays false.
    Post([] { state.frame.cancelled = state.frame.held; });
    state.events.push_back(EndPress);
}

void InputQueue::Wheel(float notches) {
    Post([notches] { state.frame.wheel += notches; });
}

void InputQueue::Back() {
    state.events.push_back([] {
        state.frame.back = true;
        return false;
    });
}

void InputQueue::Flick(FlickDirection direction) {
    state.events.push_back([direction] { return BeginFlick(direction); });
}

void InputQueue::Type(std::string text) {
    PostEdit({TextEdit::Kind::Insert, std::move(text)});
}

void InputQueue::Compose(std::string text) {
    PostEdit({TextEdit::Kind::Compose, std::move(text)});
}

void InputQueue::Key(EditKey key) {
    PostEdit({TextEdit::Kind::Key, {}, key});
}

std::optional<Rect> InputQueue::TextFocus() {
    return state.textFocus;
}

void InputQueue::SetTextFocus(std::optional<Rect> area) {
    state.textFocus = area;
}

bool InputQueue::IsEmpty() {
    return state.events.empty() && !state.earlyFlick;
}

const InputFrame& InputQueue::Current() {
    return state.frame;
}

void InputQueue::BeginFrame() {
    // Still true in the frame that will report the flick's release, because the press is held when
    // that frame begins. So the release keeps the flick's position and its synthetic mark.
    const bool flicking = state.frame.synthetic && state.frame.held;
    state.frame = {.position = flicking ? state.frame.position : state.devicePosition,
                   .held = state.frame.held,
                   .synthetic = flicking,
                   .shielded = static_cast<bool>(InputShield::Top()),
                   .edits = {}};
    // The flick joins the end of the queue, behind events that are already waiting.
    if (state.earlyFlick && IsFingerBack()) Flick(*std::exchange(state.earlyFlick, std::nullopt));
    for (bool more = true; more && !state.events.empty();) {
        const Event event = std::move(state.events.front());
        // Removed before it runs, because a flick pushes its next steps to the front and a later
        // pop would take one of those.
        state.events.pop_front();
        more = event();
    }
    // As on a phone, the back key first puts the keyboard away.
    if (state.textFocus && std::exchange(state.frame.back, false)) {
        state.frame.edits.push_back({TextEdit::Kind::Key, {}, EditKey::Enter});
    }
}

void InputQueue::Reset() {
    state = {};
}

}  // namespace Engine
