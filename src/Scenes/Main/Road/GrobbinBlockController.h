#pragma once

// The coin that a bump against the side of a coin block knocks out of it.

#include <array>

#include "Model/Munchel.h"
#include "Scenes/Main/Road/PopDisplay.h"

namespace Zd::Scenes::Main {

class GrobbinBlockController : public PopDisplay {
public:
    // Draws a kind, and shows it.
    MunchelKind StartAnimation();
    void StartAnimator(MunchelKind kind);
    // By the weights of the run settings; a rainbow coin if all are 0.
    MunchelKind RandomSelectMunchel() const;

private:
    void Configure(const LayoutNode& node) override { node.Read("sprites", sprites_); }
    void Start() override;

    std::vector<Sprite> sprites_;
    std::array<int, 4> munchelRates_{};
};

}  // namespace Zd::Scenes::Main
