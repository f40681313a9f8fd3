/*
 * Finds where on the screen an object can be pressed, and feeds pointer events to the game's input
 * queue. FindReach gives a point or the obstacle in the way; AwaitReach repeats it frame by frame,
 * turning lists towards the target, until a point is free or the line's deadline passes. ScrollTo
 * searches one list from its start. Events are only queued here, and take effect as the journey
 * steps.
 */
#include "Driver/Pointer.h"

#include "Engine/Graphics/Clip.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Widgets/Control.h"
#include "Service/ButtonService.h"

namespace Driver {
namespace {

using namespace Engine;

// A list goes on gliding for a moment after the wheel has turned.
constexpr int glideFrames = 30;

// A label counts as reached when the press goes to the widget that it is part of.
bool Reaches(const Ref<Object>& hit, const Ref<Object>& object) {
    if (IsUnder(hit, object)) return true;
    // The test for null matters: two objects without any handler would otherwise count as the same
    // widget.
    const Ref<PointerHandler> handler = HitTest::PressHandler(hit);
    return handler && handler == HitTest::PressHandler(object);
}

// A button shrinks under the finger, so a press on the sliver that a list shows of it would end beside it.
bool IsSliver(const Rect& part, const Object& object) {
    constexpr float leastPixels = 16;
    const Rect whole = WorldRect(object.transform);
    const Vector2 size = Screen::FromCanvas(whole.max) - Screen::FromCanvas(whole.min);
    // Half the object's size is enough if it is small: one 20 pixels high must show 10, one 200
    // pixels high must show 16.
    const Vector2 least = glm::min(size / 2.0F, Vector2(leastPixels));
    return part.Size().x < least.x || part.Size().y < least.y;
}

bool IsGuardOpen() {
    // It runs on game time, so it cannot be waited for while that stands still.
    using Zd::Service::ButtonService;
    return !ButtonService::isAlive() || ButtonService::isClick() || Time::Scale() == 0;
}

std::string TapObstacle(const Ref<Object>& hit) {
    const Ref<Control> control = HitTest::PressHandler(hit).As<Control>();
    if (control && !control->IsUsable()) return "is not usable";
    if (!IsGuardOpen()) return "waits for the click guard";
    return {};
}

// Turns the wheel one notch if the object's centre lies outside a list that it is in.
bool WheelTowards(Object& object) {
    const auto list =
        HitTest::FindHandler(object.Parent(), [](PointerHandler& handler) { return handler.TakesWheel(); });
    if (!list) return false;
    const Rect view = WorldRect(list->GetTransform());
    const Vector2 centre = WorldRect(object.transform).Center();
    const std::optional<Vector2> point = FindReach(*list->GetObject()).point;
    // With the centre in view the wheel cannot help, and a list that cannot be reached itself
    // takes no wheel.
    if (view.Contains(centre) || !point) return false;
    InputQueue::Move(*point);
    InputQueue::Wheel(centre.y >= view.max.y || centre.x < view.min.x ? 1 : -1);
    return true;
}

}  // namespace

Reach FindReach(Object& object) {
    const std::optional<Rect> part = ShownPart(object);
    if (!part) return {.obstacle = "cannot be seen"};
    if (IsSliver(*part, object)) return {.obstacle = "can barely be seen"};
    // The centre is tried first, then points nearer the edges, so an object whose middle is
    // covered can still be hit: in a part 100 wide, x is 50, 20 and 80.
    for (const float y : {0.5F, 0.2F, 0.8F}) {
        for (const float x : {0.5F, 0.2F, 0.8F}) {
            const Vector2 point = part->min + part->Size() * Vector2(x, y);
            if (const Ref<Object> hit = HitTest::At(point); Reaches(hit, &object)) return {.point = point, .hit = hit};
        }
    }
    const Ref<Object> cover = HitTest::At(part->Center());
    return {.obstacle = cover ? "is covered by " + cover->Path() : "takes no taps"};
}

// The point is there whenever the wait ends well, because FindReach names an obstacle each time it
// finds none, and only an empty obstacle ends the wait.
Vector2 AwaitReach(Journey& journey, const Target& target, Gesture gesture) {
    std::int64_t stillFrom = 0;
    Reach reach;
    const auto isReached = [&] {
        if (Time::FrameCount() < stillFrom) return false;
        reach = {.obstacle = "is not there"};
        const std::vector<Ref<Object>> matches = target.Matches();
        for (const Ref<Object>& match : matches) {
            Reach found = FindReach(*match);
            if (found.point && gesture == Gesture::Tap) found.obstacle = TapObstacle(found.hit);
            // A match that has a point outranks one without, so the complaint speaks of the match
            // that came closest.
            if (found.point || !reach.point) reach = found;
            if (reach.obstacle.empty()) return true;
        }
        const auto wheel = [](const Ref<Object>& match) { return WheelTowards(*match); };
        // The wheel turns only if no match has a point, and for one match at a time. Looking then
        // pauses while the list glides, since a point found now would have moved by the time of
        // the press.
        if (!reach.point && std::ranges::any_of(matches, wheel)) stillFrom = Time::FrameCount() + glideFrames;
        return false;
    };
    journey.Await(isReached, [&] { return target.Name() + " " + reach.obstacle + "."; });
    return *reach.point;
}

void TurnWheel(Journey& journey, Vector2 point, float notches) {
    InputQueue::Move(point);
    InputQueue::Wheel(notches);
    journey.Step(glideFrames);
}

Vector2 ScrollTo(Journey& journey, const Target& list, const Target& target) {
    constexpr int mostNotches = 500;
    const Vector2 overList = AwaitReach(journey, list, Gesture::Other);
    for (int turn = 0; turn < mostNotches; ++turn) {
        for (const Ref<Object>& match : target.Matches()) {
            // Another object of that name outside the list does not count.
            if (const auto point = FindReach(*match).point; point && IsUnder(match, list.Shown())) return *point;
        }
        // The first turn goes 500 notches back to the list's start, the later ones a single notch
        // forward, with a look after each. A target already in view needs no turn.
        TurnWheel(journey, overList, turn == 0 ? mostNotches : -1);
    }
    throw JourneyError(target.Name() + " is not in " + list.Name() + ".");
}

void Stroke(Journey& journey, Vector2 from, Vector2 to, int frames) {
    InputQueue::Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        journey.Step();
        // The step before each move gives the press a frame of its own. Over 4 frames a stroke
        // from 0 to 100 passes 25, 50, 75 and 100, so it ends exactly at the release point.
        InputQueue::Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    InputQueue::Release(to);
    Drain(journey);
}

// Returns once the game has taken every queued event, so that the next action does not mix with
// this one.
void Drain(Journey& journey) {
    while (!InputQueue::IsEmpty()) journey.Step();
}

}  // namespace Driver
