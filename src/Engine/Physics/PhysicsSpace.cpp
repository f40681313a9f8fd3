/*
 * Keeps the active colliders and their stretches of z in two parallel lists, indexed by slot, and
 * searches them for contacts and for casts. A move is only noted; the boxes concerned are measured
 * together when the next step or cast begins. A step rebuilds the contact list, sorts it by
 * serials and looks each contact up in the list of the step before, which tells new contacts from
 * lasting ones.
 */
#include "Engine/Physics/PhysicsSpace.h"

#include "Engine/Core/Frame.h"

namespace Engine {
namespace {

constexpr Vector3 forward{0, 0, 1};

}  // namespace

PhysicsSpace::PhysicsSpace() {
    // More than ever touch at once, so that no frame of a run has to make room.
    constexpr std::size_t contacts = 64;
    contacts_.reserve(contacts);
    previousContacts_.reserve(contacts);
}

PhysicsSpace& PhysicsSpace::Get() {
    static auto* space = new PhysicsSpace;
    return *space;
}

void PhysicsSpace::Add(BoxCollider& collider) {
    // The space follows the frame only while it holds colliders: the first subscribes, and Remove
    // disposes of that with the last.
    if (colliders_.empty()) step_ = Frame::On(Stage::Contacts).Subscribe([this] { Step(); });
    collider.serial_ = nextSerial_++;
    collider.slot_ = colliders_.size();
    colliders_.push_back(&collider);
    stretches_.emplace_back();
    // The body must be set before this call, since movers are chosen only here.
    if (collider.body_) movers_.push_back(&collider);
    NoteMoved(collider);
}

void PhysicsSpace::Remove(BoxCollider& collider) {
    if (std::exchange(collider.moved_, false)) std::erase(moved_, &collider);
    std::erase(movers_, &collider);
    // Numbering starts at 1, so a contact that still names this collider no longer matches in
    // Deliver.
    collider.serial_ = 0;
    // The last collider moves into the gap, in both lists alike, or the slots would point at the
    // wrong stretches.
    colliders_.back()->slot_ = collider.slot_;
    colliders_[collider.slot_] = colliders_.back();
    stretches_[collider.slot_] = stretches_.back();
    colliders_.pop_back();
    stretches_.pop_back();
    if (colliders_.empty()) step_.Dispose();
}

void PhysicsSpace::NoteMoved(BoxCollider& collider) {
    if (!std::exchange(collider.moved_, true)) moved_.push_back(&collider);
}

void PhysicsSpace::MeasureMoved() {
    for (BoxCollider* collider : moved_) {
        const Box box = Box::Of(collider->GetTransform().LocalToWorld(), collider->center_, collider->size_ / 2.0F);
        collider->worldBox_ = box;
        collider->moved_ = false;
        stretches_[collider->slot_] = {box.center.z, box.Reach(forward)};
    }
    moved_.clear();
}

template <class Visit>
void PhysicsSpace::ForEachNear(Stretch stretch, Visit visit) const {
    for (const Stretch& other : stretches_) {
        if (std::abs(other.middle - stretch.middle) > other.reach + stretch.reach) [[likely]]
            continue;
        visit(*colliders_[static_cast<std::size_t>(&other - stretches_.data())]);
    }
}

std::optional<Physics::Hit> PhysicsSpace::Cast(const Box& box, Vector3 direction, float maxDistance,
                                               Physics::LayerMask layers) {
    MeasureMoved();
    // A level cast of unlimited length would otherwise give 0 times infinity, a NaN, and no box
    // would be skipped by its stretch.
    const float travel = direction.z == 0 ? 0 : std::abs(direction.z) * maxDistance;
    std::optional<Physics::Hit> nearest;
    ForEachNear({box.center.z, box.Reach(forward) + travel}, [&](BoxCollider& collider) {
        if ((layers >> collider.GetObject()->layer & 1U) == 0) return;
        const std::optional<float> distance = box.DistanceTo(collider.worldBox_, direction);
        if (distance && *distance <= (nearest ? nearest->distance : maxDistance)) nearest = {&collider, *distance};
    });
    return nearest;
}

void PhysicsSpace::Step() {
    MeasureMoved();
    // The list of the last step is still sorted, as the binary search below needs.
    std::swap(contacts_, previousContacts_);
    contacts_.clear();
    for (BoxCollider* mover : movers_) FindContactsOf(*mover);
    std::ranges::sort(contacts_, {}, &Contact::serials);

    for (const Contact& contact : contacts_) {
        if (std::ranges::binary_search(previousContacts_, contact.serials, {}, &Contact::serials)) continue;
        Deliver(contact, &ContactStreams::onTriggerEnter);
    }
    for (const Contact& contact : contacts_) Deliver(contact, &ContactStreams::onTriggerStay);
}

void PhysicsSpace::FindContactsOf(BoxCollider& mover) {
    ForEachNear(stretches_[mover.slot_], [&](BoxCollider& other) {
        // Two movers meet twice in the scans, and the one with the lower serial records the pair:
        // of 3 and 7, mover 3 adds {3, 7} and mover 7 passes over 3.
        const bool foundFromOtherSide = other.body_ && other.serial_ < mover.serial_;
        // Equal bodies also rule out the mover itself, which its own scan finds.
        if (other.body_ == mover.body_ || foundFromOtherSide || !(mover.isTrigger || other.isTrigger)) return;
        if (mover.worldBox_.Overlaps(other.worldBox_))
            contacts_.push_back({{mover.serial_, other.serial_}, &mover, &other});
    });
}

// A box that an earlier contact of this step has put away gets no more; but once begun, a contact reaches both sides.
void PhysicsSpace::Deliver(const Contact& contact, Subject<Ref<BoxCollider>> ContactStreams::* stream) {
    const auto& [serials, first, second] = contact;
    // A box that was disabled and enabled again during this step has a new serial, so its old
    // contact ends here.
    if (!first || !second || std::pair(first->serial_, second->serial_) != serials) return;
    const auto tell = [stream](const Ref<BoxCollider>& collider, const Ref<BoxCollider>& other) {
        ((*collider).*stream).OnNext(other);
        if (collider->body_) ((*collider->body_).*stream).OnNext(other);
    };
    tell(first, second);
    tell(second, first);
}

}  // namespace Engine
