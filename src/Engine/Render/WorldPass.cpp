#include "Engine/Render/WorldPass.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Graphics/Screen.h"

namespace Engine {

namespace {

// In the last part of the fog translucent things fade as well, so that none pops up against the sky.
constexpr float fadingPart = 0.3F;
// About twice the share of its distance by which an edge is drawn nearer than it is.
constexpr float edgeLift = 0.08F;

// Along two edges of the face. A face that is seen edge on is allowed some detail, and with it a little shimmer.
float TexelsPerPixel(std::span<const Vertex> face, Vector2 texels) {
    const auto along = [&](const Vertex& from, const Vertex& to) {
        if (from.position.w <= 0 || to.position.w <= 0) return 0.0F;
        const Vector2 seen = Vector2(to.position) / to.position.w - Vector2(from.position) / from.position.w;
        return glm::length((to.uv - from.uv) * texels) /
               std::max(glm::length(seen * Vector2(Screen::Pixels())) / 2, 1e-3F);
    };
    const std::size_t quarter = (face.size() + 3) / 4;
    const float first = along(face[0], face[quarter]);
    const float second = along(face[quarter], face[2 * quarter]);
    return std::min(std::max(first, second), 3 * std::min(first, second));
}

// For each axis, whether the face reaches beyond one copy of its sprite.
glm::bvec2 Wraps(std::span<const Vertex> face) {
    constexpr float reach = 0.501F;
    glm::bvec2 wraps(false);
    for (const Vertex& vertex : face) wraps = wraps || glm::greaterThan(glm::abs(vertex.uv - 0.5F), Vector2(reach));
    return wraps;
}

}  // namespace

void WorldPass::Add(const Camera& camera) {
    camera_ = &camera;
    toClip_ = camera.WorldToClip();
    Cull();
    std::ranges::sort(seen_, {}, [](const Seen& seen) {
        return std::tuple(seen.element->sortingOrder, -seen.depth, seen.element->serial);
    });
    for (const Seen& seen : seen_) {
        current_ = &seen;
        seen.element->PaintWorld(*this);
    }
    opaque.Reverse();
}

void WorldPass::Cull() {
    const Matrix rows = glm::transpose(toClip_);
    std::array sides{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3]};
    for (Vector4& side : sides) side /= glm::length(Vector3(side));

    seen_.clear();
    for (const WorldElement* element : Roster<WorldElement>::All()) {
        const WorldElement::Sphere bounds = element->Bounds();
        const Vector4 center(bounds.center, 1);
        const float depth = glm::dot(rows[3], center);
        const auto isWithin = [&](const Vector4& side) { return glm::dot(side, center) > -bounds.radius; };
        if (depth - bounds.radius < camera_->farClip && std::ranges::all_of(sides, isWithin)) {
            seen_.push_back({element, depth, bounds.radius});
        }
    }
}

float WorldPass::FogAt(float depth) const {
    const auto& fog = camera_->fog;
    return fog && current_->element->fogged ? (depth - fog->start) / (fog->end - fog->start) : 0;
}

void WorldPass::DrawFace(const Sprite& sprite, std::span<const Corner> corners, Color color) {
    const float fade = Clamp01((1 - FogAt(current_->depth - current_->radius)) / fadingPart);
    if (color.a <= 0) return;

    std::array<Vertex, maxCorners> vertices;
    const auto face = std::span(vertices).first(corners.size());
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vector4 position = toClip_ * Vector4(corners[i].position, 1);
        face[i] = {position, corners[i].uv, FogAt(position.w)};
    }

    const glm::bvec2 wraps = Wraps(face);
    const bool repeating = sprite && (sprite->repeats || glm::any(wraps));
    const SpriteCache::Entry& entry = sprites_.ForWorld(sprite, repeating);
    const bool blends = !entry.opaque || color.a < 1;
    if (blends && fade <= 0) return;

    const Vector2 texels = sprite ? Vector2(sprite->pixels) : Vector2(1);
    const Region& region = entry.LevelFor(entry.levels.size() > 1 ? TexelsPerPixel(face, texels) : 1);
    // Where a repeating sprite is shown once, its opposite edge must not bleed in.
    const Vector2 inset = repeating ? Vector2(glm::not_(wraps)) / texels : Vector2(0);
    const Pixel tint = Premultiplied(blends ? color.WithAlpha(color.a * fade) : color);
    for (Vertex& vertex : face) {
        vertex.uv = region.Map(inset + vertex.uv * (1.0F - 2.0F * inset));
        vertex.color = tint;
    }
    if (blends) return translucent.Add({atlas_.Use(region)}, face);
    opaque.AddInAnyOrder({sprite ? atlas_.Use(region) : nullptr, false}, face);
}

// Three strips: the line, and a pixel on each side in which it fades, hiding the steps of the faces' own edges.
void WorldPass::DrawEdge(Vector3 from, Vector3 to, float width, Color color) {
    std::array ends{toClip_ * Vector4(from, 1), toClip_ * Vector4(to, 1)};
    if (ends[0].w > ends[1].w) std::swap(ends[0], ends[1]);
    const float nearest = camera_->nearClip * 2;
    if (ends[1].w <= nearest) return;
    if (ends[0].w < nearest) ends[0] = Lerp(ends[0], ends[1], (nearest - ends[0].w) / (ends[1].w - ends[0].w));

    const Vector2 half = Vector2(Screen::Pixels()) / 2.0F;
    const Vector2 run = (Vector2(ends[1]) / ends[1].w - Vector2(ends[0]) / ends[0].w) * half;
    if (run == Vector2(0)) return;
    const Vector2 across = glm::normalize(Vector2(-run.y, run.x)) / half;
    const float pixelsAtOneMetre = width * half.y / std::tan(glm::radians(camera_->fieldOfView) / 2);
    const auto vertex = [&](Vector4 end, int rail) {
        const bool outer = rail == 0 || rail == 3;
        const float pixels = pixelsAtOneMetre / end.w;
        const float reach = std::max(pixels - 1, 0.0F) / 2 + (outer ? 1 : 0);
        // Lifted towards the eye, or the faces beside it would hide half of it.
        const Vector2 point = Vector2(end) + across * (rail < 2 ? -reach : reach) * end.w;
        return Vertex{Vector4(point, end.z - edgeLift * camera_->nearClip, end.w), Vector2(0), FogAt(end.w),
                      Premultiplied(color.WithAlpha(outer ? 0 : color.a * Clamp01(pixels)))};
    };
    for (int rail = 0; rail < 3; ++rail) {
        edges.AddInAnyOrder({}, std::array{vertex(ends[0], rail), vertex(ends[1], rail), vertex(ends[1], rail + 1),
                                           vertex(ends[0], rail + 1)});
    }
}

}  // namespace Engine
