#pragma once

// Something that the perspective cameras see, and what it draws with.

#include <span>

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Roster.h"

namespace Engine {

class WorldPainter {
public:
    struct Corner {
        Vector3 position;  // in the world
        Vector2 uv;        // (0, 0) is the sprite's lower left corner; beyond 0 to 1 it repeats
    };
    static constexpr std::size_t maxCorners = 16;

    // Convex and flat; without a sprite, of plain colour.
    virtual void DrawFace(const Sprite& sprite, std::span<const Corner> corners, Color color) = 0;
    // A smooth line along the edge of a solid, `width` metres wide.
    virtual void DrawEdge(Vector3 from, Vector3 to, float width, Color color) = 0;

    // The camera's own, for facing it.
    virtual const Matrix& Eye() const = 0;

protected:
    ~WorldPainter() = default;
};

class WorldElement {
public:
    struct Sphere {
        Vector3 center;
        float radius;
    };

    // All of it lies inside. The centre decides how far away it is.
    virtual Sphere Bounds() const = 0;
    virtual void PaintWorld(WorldPainter& painter) const = 0;

    // What is translucent is drawn by order, then from far to near, then as it was made.
    int sortingOrder = 0;
    const std::uint64_t serial = nextSerial_++;
    bool fogged = true;

protected:
    ~WorldElement() = default;

    Roster<WorldElement> roster_{*this};

private:
    static inline std::uint64_t nextSerial_ = 0;
};

// How much the matrix stretches each axis.
Vector3 ScaleOf(const Matrix& matrix);

}  // namespace Engine
