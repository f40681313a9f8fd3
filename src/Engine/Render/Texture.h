#pragma once

// A picture in the graphics device's memory, with premultiplied alpha.

#include <span>

#include "Engine/Graphics/Picture.h"

namespace Engine {

class Texture {
public:
    // Blank, to be filled piece by piece.
    explicit Texture(glm::ivec2 size);
    // Repeating, from a picture and its halvings.
    explicit Texture(std::span<const Picture> levels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void Bind() const;
    void Write(glm::ivec2 at, const Picture& picture) const;

    glm::ivec2 Size() const { return size_; }
    bool Repeats() const { return repeats_; }
    std::size_t Bytes() const { return sizeof(Pixel) * size_.x * size_.y; }

    // The atlas's books: the frame that last drew with it, and whether it has to make room.
    std::int64_t lastUsed = 0;
    bool evicted = false;

private:
    Texture(glm::ivec2 size, int levels, int wrap);

    glm::ivec2 size_;
    bool repeats_;
    unsigned name_ = 0;
};

}  // namespace Engine
