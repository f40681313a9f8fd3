#pragma once

// Where an object lies in its parent, and its rectangle.
//
// The rectangle hangs from two anchors, given as fractions of the parent's rectangle: where they differ it stretches
// with the parent. Objects of the 3D world have empty rectangles, so their anchored and local positions are the same.

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class Object;

// For what is too numerous to poll Version(). It hears of the first change after each reading of the transform.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(Object& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // From the parent's pivot to this one.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);

    // Degrees, applied about z, then x, then y. A positive turn about x tips the forward axis down.
    Vector3 LocalRotation() const { return rotation_; }
    void SetLocalRotation(Vector3 degrees) { Change(rotation_, degrees); }

    Vector3 LocalScale() const { return scale_; }
    void SetLocalScale(Vector3 scale) { Change(scale_, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    // In the world.
    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);

    const Matrix& LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const { return LocalToWorld() * Vector4(localPoint, 1); }
    Vector3 ToLocal(Vector3 worldPoint) const;

    // Differs whenever the world matrix or the size may differ, so that what is derived from them can be kept.
    std::uint32_t Version() const;

    // From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vector2 position) { Change(position_, Vector3(position, position_.z)); }

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vector2 min, Vector2 max);

    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }

    // How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 Size() const;
    void SetSize(Vector2 size) { SetSizeDelta(size - (Size() - sizeDelta_)); }

    // The rectangle about the pivot.
    Rect LocalRect() const { return {-pivot_ * Size(), (1.0F - pivot_) * Size()}; }

    // For each axis, whether the layout pass sets the size to what the object's content asks for.
    glm::bvec2 autoSize{false, false};
    // The room that the layout pass leaves round it: left, top, right, bottom.
    Vector4 margin{0};
    // Its size when the layout pass last left it.
    Vector2 settledSize{0};

    std::vector<TransformWatcher*> watchers;

private:
    friend class Object;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    void Invalidate();
    void Refresh() const;
    const Transform* Parent() const;
    Vector2 AnchorPoint() const;

    Object& object_;
    Vector3 position_{0};
    Vector3 rotation_{0};
    Vector3 scale_{1};
    Vector2 anchorMin_{0.5F};
    Vector2 anchorMax_{0.5F};
    Vector2 pivot_{0.5F};
    Vector2 sizeDelta_{0};

    mutable bool stale_ = true;
    mutable std::uint32_t version_ = 0;
    mutable Vector2 size_{0};
    mutable Matrix localToWorld_{1};
};

}  // namespace Engine
