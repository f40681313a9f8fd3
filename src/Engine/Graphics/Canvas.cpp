/*
 * Lists the canvases to draw from back to front and fits the outermost ones to the screen.
 * Visible() ranks each by its place in Camera::Seen() and its sort order, both of which a nested
 * canvas can take from Outer(). Fitting happens when a canvas is enabled and again for all in
 * FitAllToScreen().
 */
#include "Engine/Graphics/Canvas.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Canvas);

namespace {

struct Ranked {
    std::tuple<std::ptrdiff_t, bool, int> rank;
    Canvas* canvas;
};

bool IsDrawnBefore(const Ranked& one, const Ranked& other) {
    if (one.rank != other.rank) return one.rank < other.rank;
    return IsEarlierInTree(*one.canvas->GetObject(), *other.canvas->GetObject());
}

}  // namespace

const std::vector<Canvas*>& Canvas::Visible() {
    static std::vector<Ranked> ranked;
    static std::vector<Canvas*> visible;
    const std::span<Camera* const> cameras = Camera::Seen();
    ranked.clear();
    for (Canvas* canvas : Roster<Canvas>::All()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const Camera* camera = canvas->DrawingCamera();
        // An overlay has no camera, so the search ends past the last one: with two cameras on
        // layers 0 and 1, overlays get layer 2. A camera that is set but not found is off or
        // hidden, and its canvas is skipped.
        const auto layer = std::ranges::find(cameras, camera);
        if (camera && layer == cameras.end()) continue;
        // The rank compares from left to right; the negation puts canvases behind the world first,
        // as false sorts before true.
        ranked.push_back({{layer - cameras.begin(), !canvas->behindWorld, canvas->SortOrder()}, canvas});
    }
    std::ranges::sort(ranked, IsDrawnBefore);
    visible.clear();
    for (const Ranked& entry : ranked) visible.push_back(entry.canvas);
    return visible;
}

void Canvas::FitAllToScreen() {
    for (const Canvas* canvas : Roster<Canvas>::All()) {
        if (canvas->IsActiveAndEnabled()) canvas->FitToScreen();
    }
}

const Camera* Canvas::DrawingCamera() const {
    if (overlay) return nullptr;
    if (camera_) return camera_.Get();
    const Ref<Canvas> outer = Outer();
    return outer ? outer->DrawingCamera() : nullptr;
}

int Canvas::SortOrder() const {
    if (sortOrder_) return *sortOrder_;
    const Ref<Canvas> outer = Outer();
    return outer ? outer->SortOrder() : 0;
}

void Canvas::Configure(const LayoutNode& node) {
    if (int order = 0; node.Read("sortOrder", order)) sortOrder_ = order;
    node.Read("overlay", overlay);
    node.Read("behindWorld", behindWorld);
    // Fills the parent unless a size is given. This matters for a nested canvas, as FitToScreen
    // overrides it for an outermost one.
    if (node.tag == "Canvas" && !node.Find("size")) {
        GetTransform().autoSize = {false, false};
        GetTransform().SetAnchors(Vector2(0), Vector2(1));
    }
}

void Canvas::OnEnable() {
    roster_.Join();
    FitToScreen();
}

Ref<Canvas> Canvas::Outer() const {
    // Starts at the parent, so that a canvas does not find itself.
    const Ref<Object> parent = GetObject()->Parent();
    return parent ? parent->FindComponentInParent<Canvas>() : nullptr;
}

void Canvas::FitToScreen() const {
    if (Outer()) return;
    Transform& transform = GetTransform();
    transform.autoSize = {false, false};
    transform.SetAnchors(Vector2(0.5F), Vector2(0.5F));
    transform.SetPivot(Vector2(0.5F));
    transform.SetSizeDelta(Screen::Size());
}

}  // namespace Engine
