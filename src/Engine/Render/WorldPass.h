#pragma once

// Turns what a perspective camera sees into batches: the opaque faces from near to far, so that the depth test spares
// the hidden pixels, and the translucent ones from far to near.

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/WorldElement.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/SpriteCache.h"

namespace Engine {

class WorldPass final : private WorldPainter {
public:
    WorldPass(Atlas& atlas, SpriteCache& sprites) : atlas_(atlas), sprites_(sprites) {}

    void Add(const Camera& camera);

    Batcher opaque;
    Batcher edges;
    Batcher translucent;

private:
    struct Seen {
        const WorldElement* element;
        float depth;
        float radius;
    };

    void DrawFace(const Sprite& sprite, std::span<const Corner> corners, Color color) override;
    void DrawEdge(Vector3 from, Vector3 to, float width, Color color) override;
    const Matrix& Eye() const override { return camera_->GetTransform().LocalToWorld(); }

    void Cull();
    float FogAt(float depth) const;

    Atlas& atlas_;
    SpriteCache& sprites_;
    std::vector<Seen> seen_;
    const Camera* camera_ = nullptr;
    const Seen* current_ = nullptr;
    Matrix toClip_{1};
};

}  // namespace Engine
