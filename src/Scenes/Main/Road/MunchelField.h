#pragma once

// Turns every coin and treasure in play, and pulls those near the runner while the magnet is on. A scene needs one.

#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class MunchelField : public Component {
public:
    // Without it there is no magnet.
    std::function<bool()> isMagnetOn;

private:
    void Start() override;
    void Turn();
    void Pull();

    Ref<Object> player_;
    int angleTick_ = 0;
    bool anyPulled_ = false;
};

}  // namespace Zd::Scenes::Main
