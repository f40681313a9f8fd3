#pragma once

// The active colliders, and the step that finds their contacts.
//
// The world is long and narrow, so a search is one scan of a packed list of each box's stretch of z. Only boxes that
// have moved are measured again, and the lists keep their memory from step to step.

#include "Engine/Physics/Physics.h"

namespace Engine {

class PhysicsSpace {
public:
    static PhysicsSpace& Get();

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void NoteMoved(BoxCollider& collider);

    std::optional<Physics::Hit> Cast(const Box& box, Vector3 direction, float maxDistance, Physics::LayerMask layers);

private:
    struct Stretch {
        float middle;
        float reach;
    };

    // Colliders are numbered as they become active, which orders the contacts and makes a reused box a new one.
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<BoxCollider> first;
        Ref<BoxCollider> second;
    };

    PhysicsSpace();

    void Step();
    void MeasureMoved();
    void FindContactsOf(BoxCollider& mover);
    static void Deliver(const Contact& contact, Subject<Ref<BoxCollider>> ContactStreams::* stream);

    template <class Visit>
    void ForEachNear(Stretch stretch, Visit visit) const;

    std::vector<BoxCollider*> colliders_;
    std::vector<Stretch> stretches_;
    std::vector<BoxCollider*> movers_;
    std::vector<BoxCollider*> moved_;
    std::vector<Contact> contacts_;
    std::vector<Contact> previousContacts_;
    std::uint64_t nextSerial_ = 1;
    Subscription step_;
};

}  // namespace Engine
