#pragma once

// Packs pictures and glyphs into shared pages, so that a screen takes few draw calls. A texture goes when its last
// region does, or is evicted, longest unused first, when all together exceed a budget.

#include <array>
#include <memory>

#include "Engine/Render/Texture.h"

namespace Engine {

struct Region {
    std::shared_ptr<Texture> texture;
    Vector2 origin{0, 1};
    Vector2 span{1, -1};

    Vector2 Map(Vector2 uv) const { return origin + uv * span; }
};

class Atlas {
public:
    // What is drawn together is packed together: the 3D world is drawn by depth, and every change of page on the way
    // is a draw call.
    enum class Shelf { Canvas, World };

    Atlas();
    ~Atlas();

    // Whether a picture of that size would crowd a shared page.
    static bool IsLarge(glm::ivec2 size);

    // A large picture is added alone.
    Region Add(const Picture& picture, Shelf shelf = Shelf::Canvas);
    Region AddAlone(const Picture& picture);
    // These are the floors and skies, which must be ready at any time; they are evicted last.
    Region AddRepeating(std::span<const Picture> levels);

    const Texture* Use(const Region& region) const {
        region.texture->lastUsed = frame_;
        return region.texture.get();
    }

    // Tells whether it marked a texture as evicted; those who hold its regions must then drop them.
    bool BeginFrame();
    void EvictAll();
    std::size_t Bytes() const;

private:
    struct Page;

    std::shared_ptr<Texture> Track(std::shared_ptr<Texture> texture);

    // Only the newest page of each shelf is filled, so that the older ones fall out of use.
    std::array<std::unique_ptr<Page>, 2> pages_;
    std::vector<std::weak_ptr<Texture>> textures_;
    std::int64_t frame_ = 0;
};

}  // namespace Engine
