/*
 * Puts pictures into shared pages with stb_rect_pack, or into textures of their own, and returns
 * regions that share ownership of the texture. The atlas itself owns only the page being filled on
 * each shelf and follows the textures through weak pointers. BeginFrame advances the counter that
 * dates their use, and may mark one texture as evicted when their total exceeds the budget.
 */
#include "Engine/Render/Atlas.h"

#include <array>
#include <optional>

#include <stb_rect_pack.h>

namespace Engine {

namespace {

constexpr int pageWidth = 2048;
// By shelf.
constexpr std::array pageHeights{1024, 2048};
constexpr int largeArea = 170'000;
constexpr std::size_t budget = 64 << 20;
// Beyond this even textures in use go, and what is still needed of them is packed afresh.
constexpr std::size_t hardLimit = 112 << 20;

// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Picture WithGutter(const Picture& picture) {
    Picture padded(picture.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        // Clamping doubles the first and last rows: for a height of 4, the padded rows 0 to 5 copy
        // rows 0, 0, 1, 2, 3 and 3.
        const Pixel* row = &picture.At(0, std::clamp(y - 1, 0, picture.size.y - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, picture.size.x, &padded.At(1, y));
        padded.At(picture.size.x + 1, y) = row[picture.size.x - 1];
    }
    return padded;
}

}  // namespace

struct Atlas::Page {
    explicit Page(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {
        // The packer keeps pointers into nodes, so a page must stay where it was built. One node
        // per pixel of width spares it from rounding widths up.
        stbrp_init_target(&packer, pageWidth, this->texture->Size().y, nodes.data(), pageWidth);
    }

    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        stbrp_rect rect{.w = size.x, .h = size.y};
        return stbrp_pack_rects(&packer, &rect, 1) ? std::optional(glm::ivec2(rect.x, rect.y)) : std::nullopt;
    }

    std::shared_ptr<Texture> texture;
    stbrp_context packer{};
    std::array<stbrp_node, pageWidth> nodes{};
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

bool Atlas::IsLarge(glm::ivec2 size) {
    // The 2 is the gutter on both sides. A picture of 500 by 400 would fit, but its 200,000 pixels
    // exceed the area allowed.
    return std::max(size.x, size.y) > pageHeights.front() - 2 || size.x * size.y > largeArea;
}

Region Atlas::Add(const Picture& picture, Shelf shelf) {
    if (IsLarge(picture.size)) return AddAlone(picture);
    const auto index = static_cast<std::size_t>(shelf);
    const glm::ivec2 pageSize(pageWidth, pageHeights.at(index));
    std::unique_ptr<Page>& page = pages_.at(index);

    const Picture padded = WithGutter(picture);
    std::optional<glm::ivec2> at = page ? page->Reserve(padded.size) : std::nullopt;
    if (!at) {
        page = std::make_unique<Page>(Track(std::make_shared<Texture>(pageSize)));
        // This cannot fail: what IsLarge lets through fits an empty page of either shelf, gutter
        // included.
        at = page->Reserve(padded.size);
    }
    page->texture->Write(*at, padded);
    const Vector2 texel = 1.0F / Vector2(pageSize);
    // Rows run downwards but v runs upwards, hence the negative span. A picture of 10 by 20 packed
    // at 0, 0 has its origin at texel 1, 21, and v = 1 leads back to texel row 1, its first.
    return {page->texture, Vector2(at->x + 1, at->y + 1 + picture.size.y) * texel,
            Vector2(picture.size.x, -picture.size.y) * texel};
}

Region Atlas::AddAlone(const Picture& picture) {
    const auto texture = Track(std::make_shared<Texture>(picture.size));
    texture->Write({0, 0}, picture);
    return {texture};
}

Region Atlas::AddRepeating(std::span<const Picture> levels) {
    return {Track(std::make_shared<Texture>(levels))};
}

std::shared_ptr<Texture> Atlas::Track(std::shared_ptr<Texture> texture) {
    texture->lastUsed = frame_;
    textures_.push_back(texture);
    return texture;
}

bool Atlas::BeginFrame() {
    ++frame_;
    std::erase_if(textures_, [](const auto& texture) { return texture.expired(); });
    const std::size_t bytes = Bytes();
    if (bytes <= budget) return false;

    const auto worth = [](const std::weak_ptr<Texture>& tracked) {
        const auto texture = tracked.lock();
        // Textures that do not repeat sort first, then those unused for longest.
        return std::pair(texture->Repeats(), texture->lastUsed);
    };
    const auto oldest = std::ranges::min(textures_, {}, worth).lock();
    // The counter has already advanced, so frame_ - 1 is the frame drawn last.
    if (oldest->lastUsed == frame_ - 1 && bytes <= hardLimit) return false;
    oldest->evicted = true;
    // A page left open would take new pictures into the evicted texture.
    for (std::unique_ptr<Page>& page : pages_) {
        if (page && page->texture == oldest) page.reset();
    }
    return true;
}

void Atlas::EvictAll() {
    for (const auto& tracked : textures_) {
        if (const auto texture = tracked.lock()) texture->evicted = true;
    }
    pages_ = {};
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& tracked : textures_) {
        if (const auto texture = tracked.lock()) bytes += texture->Bytes();
    }
    return bytes;
}

}  // namespace Engine
