#pragma once

// What the bot sees of the road: the trigger boxes that are laid out, and the best way through those ahead.

#include <vector>

#include "Engine/Engine.h"

namespace Testing {

class RoadMap {
public:
    enum class Kind {
        Wall,  // must be gone round
        Ride,  // a spring, or a wall that a spring leads onto
        Jump,  // a hurdle or a low box
        Gate,  // must be rolled under
        Coin,  // or treasure
        Item,
    };

    struct Thing {
        Kind kind;
        int lane;  // 0 to 2
        float from, to;
        bool inSky;
    };

    struct Wishes {
        bool flying = false;
        bool takesItems = true;
    };

    // Looks at everything that is active under `roads`.
    void Survey(const Engine::Object& roads);

    // Which way to change lanes now: -1, 0 or 1.
    int BestTurn(int lane, float z, Wishes wishes) const;
    // Whether a thing of that kind begins in the lane within `reach` of `z`.
    bool IsAhead(Kind kind, int lane, float z, float reach) const;

private:
    void MarkRides();

    // In the order of `from`.
    std::vector<Thing> things_;
};

}  // namespace Testing
