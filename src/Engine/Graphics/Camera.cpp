/*
 * Decides which cameras are drawn in which order, and converts points between world and screen.
 * Seen() sorts by depth and uses IsEarlierInTree for ties. WorldToClip, WorldToScreen and
 * ScreenToWorld share Zoom(), so drawing and picking agree on where a point lies.
 */
#include "Engine/Graphics/Camera.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Graphics/Screen.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

namespace {

int LevelOf(const Object& object) {
    return object.Parent() ? LevelOf(*object.Parent()) + 1 : 0;
}

}  // namespace

// Raises the deeper object to its parent until both are on one level, then climbs with both until
// they are siblings. An ancestor counts as earlier than its descendants.
bool IsEarlierInTree(const Object& a, const Object& b) {
    if (&a == &b) return false;
    const int difference = LevelOf(a) - LevelOf(b);
    if (difference > 0) return IsEarlierInTree(*a.Parent(), b);
    if (difference < 0) return &a == b.Parent().Get() || IsEarlierInTree(a, *b.Parent());
    return a.Parent() == b.Parent() ? a.SiblingIndex() < b.SiblingIndex() : IsEarlierInTree(*a.Parent(), *b.Parent());
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->IsActiveAndEnabled() && camera->GetObject()->tag == "MainCamera") return camera;
    }
    return {};
}

std::span<Camera* const> Camera::Seen() {
    static std::vector<Camera*> sorted;
    sorted = Roster<Camera>::All();
    std::erase_if(sorted, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
    std::ranges::sort(sorted, [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : IsEarlierInTree(*a->GetObject(), *b->GetObject());
    });
    // Walks back from the front camera to the nearest one that clears. If those of depth 0 and 1
    // clear and 2 does not, 1 and 2 remain; if none clears, all do.
    auto first = sorted.end();
    while (first != sorted.begin() && !(*--first)->clearColor) continue;
    return {first, sorted.end()};
}

void Camera::Configure(const LayoutNode& node) {
    node.Read("depth", depth);
    if (Color color; node.Read("clear", color)) clearColor = color;
    // Giving a field of view is what turns the perspective on.
    perspective = node.Read("field", fieldOfView);
    node.Read("near", nearClip);
    node.Read("far", farClip);
    if (Vector2 range; node.Read("fog", range)) {
        if (range.y <= range.x) node.Fail("\"fog\" must end further away than it starts.");
        fog = Fog{range.x, range.y, node.Require<Color>("fogColor")};
    }
}

Vector2 Camera::Zoom() const {
    // At 60 degrees this is 1 / tan(30°) = 1.73; on a 1600 by 900 screen x becomes 0.97.
    const float vertical = 1 / std::tan(glm::radians(fieldOfView) / 2);
    return {vertical * Screen::Size().y / Screen::Size().x, vertical};
}

// The projection has no far plane: whole things are culled by farClip, so that a backdrop is never cut.
Matrix Camera::WorldToClip() const {
    Matrix projection(0);
    projection[0][0] = Zoom().x;
    projection[1][1] = Zoom().y;
    // Clip z is z - 2 * nearClip and w is z, so depth runs from -1 at nearClip towards 1: for 0.3,
    // -0.3 / 0.3 = -1.
    projection[2][2] = projection[2][3] = 1;
    projection[3][2] = -2 * nearClip;
    return projection * glm::inverse(GetTransform().LocalToWorld());
}

Vector2 Camera::WorldToScreen(Vector3 point) const {
    if (!perspective) return Screen::FromCanvas(point);
    const Vector3 seen = GetTransform().ToLocal(point);
    // The lower limit keeps points beside or behind the camera from dividing by zero or changing
    // sides, as long as nearClip is positive.
    return Screen::FromCanvas(Vector2(seen) * Zoom() / std::max(seen.z, nearClip) * Screen::Bounds().max);
}

Vector3 Camera::ScreenToWorld(Vector2 point, float depth) const {
    if (!perspective) return {Screen::ToCanvas(point), depth};
    // Undoes WorldToScreen for a given distance. A depth of 0 gives the camera's own position,
    // whatever the point.
    return GetTransform().ToWorld({Screen::ToCanvas(point) / Screen::Bounds().max / Zoom() * depth, depth});
}

}  // namespace Engine
