#pragma once

// Detects flicks. A touch gives at most one, as soon as it has travelled far enough, and it waits until it is taken.

#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

NAMED_ENUM(FlickEvent, None, Up, Down, Left, Right);

class PlayerEvent : public Component {
public:
    FlickEvent GetFlickEvent() { return std::exchange(flickEvent_, FlickEvent::None); }
    void ClearFlickEvent() { flickEvent_ = FlickEvent::None; }

private:
    void Start() override;
    void Detect();

    float flickEventDistance_ = 0;
    FlickEvent flickEvent_ = FlickEvent::None;
    bool touched_ = false;
    Vector2 touchStartPos_{0};
};

}  // namespace Zd::Scenes::Main
