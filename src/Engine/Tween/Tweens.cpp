/*
 * Builds the ready-made tweens on TweenState::Start. Most pass it a function that runs when the
 * tween starts, reads the current value and returns a second function, which writes a blended
 * value for each eased fraction. To and TransformTo supply that pair for plain getters and
 * setters, while jumps and paths build their own.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Tween/BezierPath.h"
#include "Engine/Tween/TweenState.h"

namespace Engine::Tweens {
namespace {

// Unlike Lerp, it lets an ease overshoot.
template <class T>
T Blend(const T& from, const T& to, float fraction) {
    // The end is returned as it is, free of rounding. From 0 to 10, a fraction of 1.1 gives 11.
    return fraction == 1 ? to : from + (to - from) * fraction;
}

template <class T, class Get, class Set>
Tween To(const Ref<Object>& owner, T to, float seconds, Get get, Set set) {
    // The outer function calls `get` at the start of the tween, and the inner one keeps the result
    // as `from`. Both hold copies, since they outlive this call.
    return TweenState::Start(owner, seconds,
                             [=] { return [=, from = T(get())](float fraction) { set(Blend(from, to, fraction)); }; });
}

template <class T>
Tween TransformTo(const Ref<Object>& target, T to, float seconds, T (Transform::*get)() const,
                  void (Transform::*set)(T)) {
    return To(
        target, to, seconds, [=] { return (target->transform.*get)(); },
        [=](T value) { (target->transform.*set)(value); });
}

}  // namespace

Tween Sequence(const TweenTarget& owner) {
    // The missing function marks it as a sequence, whose duration of 0 grows as steps are added.
    return TweenState::Start(owner, 0, nullptr);
}

Tween Value(const TweenTarget& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // Here the start is fixed by the caller instead of read when the tween begins.
    return To(owner, to, seconds, [from] { return from; }, std::move(set));
}

Tween Move(const TweenTarget& target, Vector3 to, float seconds) {
    return TransformTo(target, to, seconds, &Transform::Position, &Transform::SetPosition);
}

Tween LocalMove(const TweenTarget& target, Vector3 to, float seconds) {
    return TransformTo(target, to, seconds, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween LocalMoveY(const TweenTarget& target, float to, float seconds) {
    // x and z are read afresh at each write, so something else can move them meanwhile.
    const auto setY = [=](float y) {
        const Vector3 position = target->transform.LocalPosition();
        target->transform.SetLocalPosition({position.x, y, position.z});
    };
    return To(target, to, seconds, [=] { return target->transform.LocalPosition().y; }, setY);
}

Tween AnchoredMove(const TweenTarget& target, Vector2 to, float seconds) {
    return TransformTo(target, to, seconds, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition);
}

Tween LocalJump(const TweenTarget& target, Vector3 to, float height, float seconds) {
    const auto begin = [=] {
        return [=, from = target->transform.LocalPosition()](float fraction) {
            // The factor 4 makes the peak exactly `height`: at 0.5 it is 4 * 0.5 * 0.5 = 1, at
            // 0.25 it is 0.75, and at both ends 0.
            const Vector3 lift(0, height * 4 * fraction * (1 - fraction), 0);
            target->transform.SetLocalPosition(Blend(from, to, fraction) + lift);
        };
    };
    // Linear replaces the default OutQuad, which would rush the rise and drag out the fall.
    return TweenState::Start(target, seconds, begin).SetEase(Ease::Linear);
}

Tween BezierPath(const TweenTarget& target, std::vector<Vector3> points, float seconds) {
    // Six points make two curves; four are refused before any tween exists. The first curve starts
    // at the object's position when the tween starts, so that point is not passed.
    if (points.empty() || points.size() % 3 != 0) throw ArgumentError("A Bézier path takes its points in threes.");
    return TweenState::Start(target, seconds, [=] {
        return [=, path = Engine::BezierPath(target->transform.Position(), points)](float fraction) {
            target->transform.SetPosition(path.At(fraction));
        };
    });
}

Tween Scale(const TweenTarget& target, Vector3 to, float seconds) {
    return TransformTo(target, to, seconds, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween Scale(const TweenTarget& target, float to, float seconds) {
    return Scale(target, Vector3(to), seconds);
}

Tween Rotate(const TweenTarget& target, Vector3 to, float seconds) {
    // The angles are blended as plain numbers, so going from 350 to 10 turns back through 340
    // degrees.
    return TransformTo(target, to, seconds, &Transform::LocalRotation, &Transform::SetLocalRotation);
}

}  // namespace Engine::Tweens
