#pragma once

// One layer of the picture: its canvases and, if it has a perspective, the 3D world. Cameras draw in the order of
// their depths. One that is switched off (SetEnabled) hides its canvases.

#include <optional>
#include <span>

#include "Engine/Core/Component.h"
#include "Engine/Graphics/Roster.h"

namespace Engine {

class Camera final : public Component {
public:
    // Things fade into the colour between two distances.
    struct Fog {
        float start = 0;
        float end = 0;
        Color color;
    };

    // The switched-on camera whose object is tagged "MainCamera", or empty.
    static Ref<Camera> Main();
    // Those that are switched on and not hidden by one that clears, in drawing order. It holds until the next call.
    static std::span<Camera* const> Seen();

    // Without a perspective, the world is that of the canvases. `depth` is the distance along the view.
    Vector2 WorldToScreen(Vector3 point) const;
    Vector3 ScreenToWorld(Vector2 point, float depth = 0) const;

    // To the clip space of a perspective camera, where w is the distance along the view.
    Matrix WorldToClip() const;

    float depth = 0;
    // With a colour it hides all cameras of lower depth.
    std::optional<Color> clearColor;
    bool perspective = false;
    float fieldOfView = 60;  // vertical, in degrees
    float nearClip = 0.3F;
    float farClip = 1000;
    std::optional<Fog> fog;

private:
    void Configure(const LayoutNode& node) override;
    void OnEnable() override { roster_.Join(); }
    void OnDisable() override { roster_.Leave(); }

    Vector2 Zoom() const;

    Roster<Camera> roster_{*this};
};

// Whether `a` comes before `b` when the scene tree is read parents first.
bool IsEarlierInTree(const Object& a, const Object& b);

}  // namespace Engine
