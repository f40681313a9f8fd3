/*
 * Keeps the physics space informed about a box collider: OnEnable adds it and starts watching its
 * transform, and OnDisable undoes both. Changes of centre or size are reported in the same way as
 * movement.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"
#include "Engine/Physics/PhysicsSpace.h"

namespace Engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(Rigidbody);

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    OnTransformChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    OnTransformChanged();
}

void BoxCollider::Configure(const LayoutNode& node) {
    node.Read("center", center_);
    node.Read("box", size_);
    node.Read("trigger", isTrigger);
}

void BoxCollider::OnEnable() {
    body_ = GetObject()->FindComponentInParent<Rigidbody>();
    GetTransform().watchers.push_back(this);
    PhysicsSpace::Get().Add(*this);
}

void BoxCollider::OnDisable() {
    std::erase(GetTransform().watchers, static_cast<TransformWatcher*>(this));
    PhysicsSpace::Get().Remove(*this);
}

void BoxCollider::OnTransformChanged() {
    // A disabled collider has been removed from the space, so there is nothing to update.
    if (IsActiveAndEnabled()) PhysicsSpace::Get().NoteMoved(*this);
}

}  // namespace Engine
