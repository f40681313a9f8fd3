#pragma once

// Keeps the camera where the layout put it, behind and above the runner, and the sky at the far end of its view.

#include <array>

#include "Common/Prelude.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scenes/Main/CourseMode.h"

namespace Zd::Scenes::Main {

// Two scrolling layers, with their pictures and the colour of the haze for each of the two worlds.
class RunBackground : public Component {
public:
    // Returns the haze.
    Color Show(CourseMode mode) const;

private:
    struct Sky {
        std::vector<Sprite> layers;
        Color haze;
    };

    void Configure(const LayoutNode& node) override;
    void Start() override;

    Bound<SpriteRenderer> quad1_{this, "backgroundQuad1"};
    Bound<SpriteRenderer> quad2_{this, "backgroundQuad2"};
    Sky normal_;
    Sky fire_;
};

class CameraController : public Component {
public:
    // Measures the offset from where the runner stands now, and keeps it from each point of the stream.
    void Follow(Vector3 runner, const Stream<Vector3>& targets);

    void SetCameraOffset(float y, float z) { offset_ = {0, y, z}; }
    void ResetCameraOffset() { offset_ = savedOffset_; }
    void SetBackground(CourseMode mode) const;

    // -1 for a height below the one that it follows, 1 for one near or above its own, and 0 between them.
    int IsCameraOutofRenge(float height) const;
    float cameraAngleX() const { return GetTransform().LocalRotation().x; }

private:
    void Configure(const LayoutNode& node) override { node.Read("moveLimitX", moveLimitX_); }
    void Track(Vector3 target) const;

    Bound<RunBackground> background_{this, "background"};
    Ref<Camera> camera_;
    float moveLimitX_ = 1.5F;
    Vector3 offset_{0};
    Vector3 savedOffset_{0};
};

}  // namespace Zd::Scenes::Main
