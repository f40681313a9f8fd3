#pragma once

// Swings its object left and right, by a fixed distance each frame, between turning points that suit the screen.

#include "Common/Prelude.h"

namespace Zd::UI {

class MoveTransformController : public Component {
public:
    // Back to the middle, heading left.
    void ResetPosition();

private:
    void Configure(const LayoutNode& node) override;
    void Start() override;
    float TurningDistance() const;
    void Move();

    float moveSpeed_ = 0.5F;
    float resetPosition_ = 1136;
    float standardWidth_ = 750;
    float standardHeight_ = 1334;

    float reach_ = 0;
    float direction_ = -1;
};

}  // namespace Zd::UI
