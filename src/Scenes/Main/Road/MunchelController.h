#pragma once

// A coin: it turns, and flies to the runner when the magnet reaches it. MunchelField moves all that are in play, so
// one that is free or taken costs nothing.

#include "Engine/Graphics/Roster.h"
#include "Scenes/Main/Road/BaseRoadObject.h"

namespace Zd::Scenes::Main {

class MunchelController : public Component {
public:
    // The angle that a coin starts with, so that a line of them turns as a wave.
    static float GetMunchelAngle(float z);

    void Recycle(CourseMode mode);
    void Turn(float degrees);

    bool IsMagnetDistance(Vector3 player, float reach) const;
    void MagnetPower() { pulledSince_ = Time::Now(); }
    bool IsPulled() const { return pulledSince_.has_value(); }
    // Closes a part of the gap that grows to all of it within `pullSeconds`.
    void FlyTo(Vector3 player, float pullSeconds);

    CourseMode courseMode = CourseMode::ToNormal;

protected:
    // What the magnet moves.
    virtual Transform& Body() const { return GetTransform(); }

private:
    void Awake() override { turning_ = mesh ? &mesh->transform : &GetTransform(); }
    void OnEnable() override { inPlay_.Join(); }
    void OnDisable() override;
    void SetAngle(float degrees);

    Bound<Object> mesh{this, "mesh", Binding::Optional};
    Transform* turning_ = nullptr;
    float angle_ = 0;
    std::optional<double> pulledSince_;
    Roster<MunchelController> inPlay_{*this};
};

// The root of a coin, or the holder of the treasure's model.
class PointRoadObject : public BaseRoadObject {
public:
    void Recycle(CourseMode courseMode) override {
        if (munchelController) munchelController->Recycle(courseMode);
    }

    Ref<MunchelController> munchelController;

private:
    void Awake() override { munchelController = FindComponent<MunchelController>(); }
};

}  // namespace Zd::Scenes::Main
