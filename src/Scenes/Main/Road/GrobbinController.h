#pragma once

// The crumbs that fly from the runner when it takes a coin: up to four bursts of three.

#include <array>

#include "Common/Prelude.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Model/Munchel.h"

namespace Zd::Scenes::Main {

class GrobbinController : public Component {
public:
    // Shows nothing while every burst is busy.
    void StartParticle(MunchelKind kind);

private:
    struct Burst {
        double startTime = 0;
        Vector2 rootPosition{0};
    };

    void Configure(const LayoutNode& node) override { node.Read("sprites", sprites_); }
    void Start() override;
    void Show(int slot);

    BoundList<SpriteRenderer> particle{this, "particle"};
    std::vector<Sprite> sprites_;  // by kind of coin
    std::array<std::optional<Burst>, 4> bursts_;
};

}  // namespace Zd::Scenes::Main
