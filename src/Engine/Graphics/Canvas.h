#pragma once

// The top of a tree of interface objects. Its object's rectangle is the screen; keep it off parents that move.
//
// A canvas inside another keeps its own rectangle, takes camera and order from the outer one unless it has its own,
// and is listed by itself: whoever walks a canvas passes over the objects that have an enabled one.

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CanvasElement.h"
#include "Engine/Layout/Bound.h"

namespace Engine {

class Canvas final : public CanvasElement {
public:
    // Those that can be seen, from back to front: cameras by depth, then the overlays; within each by sort order, then
    // in tree order. Those hidden by a clearing camera are left out. The list holds until the next call.
    static const std::vector<Canvas*>& Visible();
    static void FitAllToScreen();

    Ref<Camera> GetCamera() const { return camera_; }
    void SetCamera(const Ref<Camera>& camera) { camera_ = camera; }
    // The camera that it is drawn with; null for an overlay.
    const Camera* DrawingCamera() const;

    int SortOrder() const;
    void SetSortOrder(int order) { sortOrder_ = order; }

    bool IsCanvas() const override { return true; }

    // Above every camera, even if it has one. A canvas without a camera is an overlay too.
    bool overlay = false;
    // Behind its camera's 3D world, as a sky is.
    bool behindWorld = false;

private:
    void Configure(const LayoutNode& node) override;
    void OnEnable() override;
    void OnDisable() override { roster_.Leave(); }

    Ref<Canvas> Outer() const;
    void FitToScreen() const;

    Bound<Camera> camera_{this, "renderCamera", Binding::Optional};
    std::optional<int> sortOrder_;
    Roster<Canvas> roster_{*this};
};

}  // namespace Engine
