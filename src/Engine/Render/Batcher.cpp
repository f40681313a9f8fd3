/*
 * Sorts convex polygons into batches by material, as triangles over one shared vertex list. Add
 * learns from the grid which batch was the last to draw under the polygon's bounds, Append
 * searches from that one onwards, and the grid then records the batch chosen. Batches beyond
 * count_ are kept only for their memory.
 */
#include "Engine/Render/Batcher.h"

#include <glm/common.hpp>

namespace Engine {

namespace {

// In clip space; the whole screen for a polygon that reaches behind the eye.
Rect BoundsOf(std::span<const Vertex> polygon) {
    // These start inverted, so that an empty polygon ends with its last cell before its first, and
    // Add drops it.
    Rect bounds{Vector2(1), Vector2(-1)};
    for (const Vertex& vertex : polygon) {
        if (!(vertex.position.w > 0)) return {Vector2(-1), Vector2(1)};
        const Vector2 point = Vector2(vertex.position) / vertex.position.w;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return {glm::max(bounds.min, -1.0F), glm::min(bounds.max, 1.0F)};
}

}  // namespace

Pixel Premultiplied(Color color) {
    const Vector4 clamped = glm::clamp(Vector4(color.r, color.g, color.b, color.a), 0.0F, 1.0F);
    return Vector4(Vector3(clamped) * clamped.a, clamped.a) * 255.0F + 0.5F;
}

void Batcher::Add(Material material, std::span<const Vertex> polygon) {
    const auto cellAt = [](Vector2 point) {
        // The far edge, at 1, would fall into column 64, while the columns end at 63.
        return glm::min(glm::ivec2((point + 1.0F) * 0.5F * Vector2(cells)), cells - 1);
    };
    const Rect bounds = BoundsOf(polygon);
    const glm::ivec2 first = cellAt(bounds.min);
    const glm::ivec2 last = cellAt(bounds.max);
    if (last.x < first.x) return;

    const int width = last.x - first.x + 1;
    // Joining a batch before this one would put the polygon beneath what it must cover. An
    // untouched cell says 0, which forbids nothing.
    std::uint16_t earliest = 0;
    for (int y = first.y; y <= last.y; ++y)
        earliest = std::max(earliest, std::ranges::max(std::span(&top_[y][first.x], width)));
    const auto batch = static_cast<std::uint16_t>(Append(earliest, material, polygon));
    for (int y = first.y; y <= last.y; ++y) std::fill_n(&top_[y][first.x], width, batch);
}

std::size_t Batcher::Append(std::size_t earliest, Material material, std::span<const Vertex> polygon) {
    std::size_t index = earliest;
    while (index < count_ && batches_[index].material != material) ++index;
    if (index == count_) {
        if (++count_ > batches_.size()) batches_.emplace_back();
        batches_[index].material = material;
        batches_[index].indices.clear();
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    std::vector<std::uint32_t>& indices = batches_[index].indices;
    // A fan round the first corner: four corners from base 8 give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {base, base + i - 1, base + i});
    return index;
}

void Batcher::Reverse() {
    const auto used = std::span(batches_).first(count_);
    // Both the batches and the indices within them must turn for the whole order to reverse, which
    // also flips the winding of the triangles. The grid still holds the old numbers, so Clear must
    // come before the next Add.
    std::ranges::reverse(used);
    for (Batch& batch : used) std::ranges::reverse(batch.indices);
}

void Batcher::Clear() {
    if (count_ > 0) top_ = {};
    vertices_.clear();
    count_ = 0;
}

}  // namespace Engine
