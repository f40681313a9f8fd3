/*
 * Turns anchors, pivot, offsets, rotation and scale into a world matrix and a size, worked out
 * only when read. Setters mark the transform and all under it stale through Invalidate; the
 * getters for matrix, size and version call Refresh, which brings the parents up to date on the
 * way.
 */
#include "Engine/Core/Transform.h"

#include <glm/ext/matrix_transform.hpp>

#include "Engine/Core/Object.h"

namespace Engine {

const Transform* Transform::Parent() const {
    return object_.parent_ ? &object_.parent_->transform : nullptr;
}

Vector2 Transform::AnchorPoint() const {
    const Transform* parent = Parent();
    if (!parent) return Vector2(0);
    // With both anchors at 1, a parent pivot of 0.5 and a parent of 200 by 100, this is 0.5 *
    // (200, 100) = (100, 50), the parent's top right corner seen from its pivot.
    return (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent->pivot_) * parent->Size();
}

Vector3 Transform::LocalPosition() const {
    return position_ + Vector3(AnchorPoint(), 0);
}

void Transform::SetLocalPosition(Vector3 position) {
    Change(position_, position - Vector3(AnchorPoint(), 0));
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    const glm::mat3 axes(LocalToWorld());
    // A scale of 0 on some axis, here or above, leaves no inverse to take.
    if (glm::determinant(axes) == 0) return Vector3(0);
    return glm::inverse(axes) * (worldPoint - Position());
}

void Transform::SetAnchors(Vector2 min, Vector2 max) {
    // Moving both anchors together leaves the size as it was, so only a change in their distance
    // concerns the layout.
    if (max - min != anchorMax_ - anchorMin_) object_.MarkLayoutDirty();
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void Transform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta != sizeDelta_) object_.MarkLayoutDirty();
    Change(sizeDelta_, sizeDelta);
}

const Matrix& Transform::LocalToWorld() const {
    if (stale_) Refresh();
    return localToWorld_;
}

Vector2 Transform::Size() const {
    if (stale_) Refresh();
    return size_;
}

std::uint32_t Transform::Version() const {
    if (stale_) Refresh();
    return version_;
}

// Whatever lies under a stale transform is stale too, so the walk can end there.
void Transform::Invalidate() {
    if (std::exchange(stale_, true)) return;
    for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
    for (const auto& child : object_.children_) child->transform.Invalidate();
}

void Transform::Refresh() const {
    Matrix local(1);
    local[3] = Vector4(LocalPosition(), 1);
    // glm::rotate multiplies on the right, so the axis listed last turns a point first: z, then x,
    // then y.
    for (const int axis : {1, 0, 2}) {
        Vector3 about(0);
        about[axis] = 1;
        if (rotation_[axis] != 0) local = glm::rotate(local, glm::radians(rotation_[axis]), about);
    }
    local = glm::scale(local, scale_);

    const Transform* parent = Parent();
    localToWorld_ = parent ? parent->LocalToWorld() * local : local;
    // Anchors at 0 and 1 with a size delta of -20 in a parent 200 wide give a width of 180.
    size_ = parent ? sizeDelta_ + (anchorMax_ - anchorMin_) * parent->Size() : sizeDelta_;
    stale_ = false;
    ++version_;
}

}  // namespace Engine
