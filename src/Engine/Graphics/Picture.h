/*
 * Holds a picture as one array of four-byte pixels, which Decode fills from an encoded file and
 * EncodePng writes out as one.
 */
#pragma once

// Pixels in memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

using Pixel = glm::vec<4, std::uint8_t>;

struct Picture {
    Picture() = default;
    explicit Picture(glm::ivec2 size, Pixel fill = Pixel(0))
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    // Throws FormatError.
    static Picture Decode(std::string_view file);
    std::string EncodePng() const;

    // Rows count from the top.
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    glm::ivec2 size{0};
    // Row after row: (2, 1) in a picture 10 wide is element 12. Its length must stay size.x *
    // size.y, as At checks nothing.
    std::vector<Pixel> pixels;
};

}  // namespace Engine
