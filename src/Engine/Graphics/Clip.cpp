/*
 * Narrows the clip that is handed down the tree, so that nested clips can only shrink it.
 */
#include "Engine/Graphics/Clip.h"

#include <glm/common.hpp>

#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Clip);

void Clip::Affect(PaintState& state) const {
    state.clip = Intersection(state.clip, WorldRect(GetTransform()));
}

Rect WorldRect(const Transform& transform) {
    const Matrix& matrix = transform.LocalToWorld();
    const Vector2 centre = transform.ToWorld({transform.LocalRect().Center(), 0});
    const Vector2 half = transform.Size() * 0.5F;
    // Adds up what both axes reach: a 2 by 2 square turned by 45 degrees reaches 0.71 + 0.71 =
    // 1.41 each way.
    const Vector2 reach = glm::abs(Vector2(matrix[0]) * half.x) + glm::abs(Vector2(matrix[1]) * half.y);
    return {centre - reach, centre + reach};
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace Engine
