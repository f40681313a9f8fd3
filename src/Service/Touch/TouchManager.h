#pragma once

// Tells where each touch begins, and has the tap effect shown there. It outlives the other services.

#include "Common/Singleton.h"

namespace Zd::Service {

class TouchManager : public Singleton<TouchManager> {
public:
    // Later calls do nothing.
    void Init();

    // A screen point. It notifies at every touch, also in the same place.
    Property<Vector2> touchPosition{Vector2(0)};

private:
    bool initialized_ = false;
};

}  // namespace Zd::Service
