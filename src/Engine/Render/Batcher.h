#pragma once

// Gathers polygons into as few draw calls as it can. A polygon joins an earlier call of its material whenever nothing
// that is drawn in between lies under it, which a coarse grid over the screen tells.

#include <array>
#include <span>

#include "Engine/Render/Texture.h"

namespace Engine {

struct Vertex {
    Vector4 position;  // in clip space
    Vector2 uv;
    float fog;  // from 0 to 1, and clamped only for each pixel
    Pixel color;
};

Pixel Premultiplied(Color color);

struct Material {
    const Texture* texture = nullptr;
    bool blends = true;

    bool operator==(const Material&) const = default;
};

class Batcher {
public:
    struct Batch {
        Material material;
        std::vector<std::uint32_t> indices;
    };

    // Convex. It is drawn over all that was added before.
    void Add(Material material, std::span<const Vertex> polygon);
    // For what the depth test sorts out.
    void AddInAnyOrder(Material material, std::span<const Vertex> polygon) { Append(0, material, polygon); }

    void Reverse();
    // Keeps its memory for the next frame.
    void Clear();

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const Batch> Batches() const { return std::span(batches_).first(count_); }

private:
    static constexpr glm::ivec2 cells{64, 128};

    std::size_t Append(std::size_t earliest, Material material, std::span<const Vertex> polygon);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::size_t count_ = 0;
    // For each cell, the last batch that draws in it.
    std::array<std::array<std::uint16_t, cells.x>, cells.y> top_{};
};

}  // namespace Engine
