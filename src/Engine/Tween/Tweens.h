#pragma once

// Makes tweens. Those that go to a value start from whatever it is when they begin to play.
//
//     Tweens::Sequence(this).Append(Tweens::Scale(panel, 1, 0.1F)).Join(Tweens::Fade(group, 1, 0.1F)).OnComplete(...);
//     co_await Tweens::AnchoredMove(strip, {0, 0}, 0.5F).SetEase(Ease::InOutBack);

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;

// The object that a tween is tied to, given as itself or by one of its components.
struct TweenTarget : Ref<Object> {
    TweenTarget(const Ref<Object>& object) : Ref(object) {}
    TweenTarget(const Component* component) : Ref(component->GetObject()) {}
    template <std::derived_from<Component> T>
    TweenTarget(const Ref<T>& component) : Ref(component->GetObject()) {}
};

namespace Tweens {

Tween Sequence(const TweenTarget& owner);
Tween Value(const TweenTarget& owner, float from, float to, float seconds, std::function<void(float)> set);

// In the world, in the parent, and from the anchors.
Tween Move(const TweenTarget& target, Vector3 to, float seconds);
Tween LocalMove(const TweenTarget& target, Vector3 to, float seconds);
Tween LocalMoveY(const TweenTarget& target, float to, float seconds);
Tween AnchoredMove(const TweenTarget& target, Vector2 to, float seconds);
// One arc, `height` above the straight way to the local position.
Tween LocalJump(const TweenTarget& target, Vector3 to, float height, float seconds);
// Through the world along cubic Bézier curves. The points come in threes: a waypoint, then the two control points of
// the curve that leads to it. The eased time is spread evenly over the path's length.
Tween BezierPath(const TweenTarget& target, std::vector<Vector3> points, float seconds);

Tween Scale(const TweenTarget& target, Vector3 to, float seconds);
Tween Scale(const TweenTarget& target, float to, float seconds);
// Local angles in degrees, taken as they are: from 0 to 360 is a whole turn.
Tween Rotate(const TweenTarget& target, Vector3 to, float seconds);

Tween Fade(const Ref<CanvasGroup>& group, float to, float seconds);
Tween Fade(const Ref<Graphic>& graphic, float to, float seconds);
Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);

}  // namespace Tweens
}  // namespace Engine
