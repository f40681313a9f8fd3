/*
 * Names glm's vector and matrix types for the engine and adds colours, rectangles and clamped
 * blending as plain values.
 */
#pragma once

// Vectors, colours and rectangles. x points right, y up and z forward.

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix = glm::mat4;

// Straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // Hex(0xFF8000) gives r = 255/255 = 1, g = 128/255, about 0.502, and b = 0. Bits above the
        // lowest 24 are ignored; alpha comes from its own argument.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vector2 min{0};
    Vector2 max{0};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5F; }
    bool Contains(Vector2 point) const {
        // The min edges belong to the rectangle and the max edges do not, so a point on the border
        // of two neighbours lies in just one, and an empty rectangle contains nothing.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// The blend from `from` to `to`; the fraction is kept between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    // From 1 on, `to` is returned exactly, free of rounding from the sum. Blending 2 to 6 at 0.25
    // gives 2 + 4 * 0.25 = 3.
    return fraction >= 1 ? to : from + (to - from) * Clamp01(fraction);
}

inline Color Lerp(const Color& from, const Color& to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

}  // namespace Engine
