/*
 * Measures a matrix's scale and reads the settings that sprites and meshes share.
 */
#include "Engine/Graphics/Renderer.h"

#include <glm/geometric.hpp>

#include "Engine/Layout/LayoutNode.h"

namespace Engine {

// These are lengths of axes, so a mirroring sign is lost: a scale of (-2, 1, 1) gives (2, 1, 1).
Vector3 ScaleOf(const Matrix& matrix) {
    return {glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])), glm::length(Vector3(matrix[2]))};
}

void Renderer::Configure(const LayoutNode& node) {
    node.Read("sprite", sprite_);
    node.Read("color", color);
    node.Read("textureOffset", textureOffset);
    node.Read("sortingOrder", sortingOrder);
    node.Read("fogged", fogged);
}

}  // namespace Engine
