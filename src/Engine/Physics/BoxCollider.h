#pragma once

// A box that can be touched and cast against, with the tag and layer of its object.
//
//     <BoxCollider tag="Spring" center="0 0.5 0" box="2 1 2" trigger="false"/>

#include "Engine/Core/Component.h"
#include "Engine/Physics/Box.h"

namespace Engine {

class BoxCollider;
class Rigidbody;

// Each delivers the other box: `enter` in the first physics step of a contact, then `stay` in that and every later one.
struct ContactStreams {
    Subject<Ref<BoxCollider>> onTriggerEnter;
    Subject<Ref<BoxCollider>> onTriggerStay;
};

class BoxCollider : public Component, public ContactStreams, private TransformWatcher {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

    const std::string& Tag() const { return GetObject()->tag; }

    // Two boxes that are both solid make no contact.
    bool isTrigger = true;

protected:
    void Configure(const LayoutNode& node) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSpace;

    void OnTransformChanged() override;

    Vector3 center_{0};
    Vector3 size_{1};

    // What the space keeps for it while it is active.
    Box worldBox_;
    Ref<Rigidbody> body_;
    std::uint64_t serial_ = 0;
    std::size_t slot_ = 0;
    bool moved_ = false;
};

// Marks what moves: a contact needs one of its boxes to be on or under such an object when that box becomes active.
// Its streams repeat the contacts of all those boxes.
class Rigidbody : public Component, public ContactStreams {};

}  // namespace Engine
