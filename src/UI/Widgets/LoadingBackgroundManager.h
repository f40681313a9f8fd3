#pragma once

// Drifts its object left and up for ever. Its two tiles "bg" take turns to jump ahead when they have left the screen.

#include "Common/Prelude.h"

namespace Zd::UI {

class LoadingBackgroundManager : public Component {
public:
    // Back to the beginning, tiles and all.
    void ResetStatus();

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void Move();
    void PlaceTiles() const;

    BoundList<Object> bg{this, "bg"};
    // Leftwards, for each frame.
    float moveSpeed_ = 0.3F;
    // From one tile to the next.
    Vector2 tileStep_{1010, -1624};
    // The number of the next jump.
    int moveCount_ = 1;
};

}  // namespace Zd::UI
