/*
 * Turns the trigger boxes of a road into a list sorted by where each begins, then plans a way
 * through it metre by metre. Survey has to run first, since the two queries read only what it left
 * behind and rely on its order. BestTurn enters what lies ahead in a grid of lanes and metres,
 * works back from the horizon, and answers only with the step to take at once.
 */
#include "Bot/RoadMap.h"

#include <array>

#include "Engine/Physics/BoxCollider.h"

namespace Testing {

using namespace Engine;

namespace {

using Kind = RoadMap::Kind;

constexpr int lanes = 3;
constexpr float laneWidth = 1.5F;

// The plan is made in whole metres.
constexpr int horizon = 48;
constexpr int turnLength = 4;
// One metre of wall costs more than a whole turn through busy cells, 4 * 200 = 800, so a risky
// turn can still win over a crash.
constexpr float crashCost = 1000;
constexpr float riskyTurnCost = 200;

std::optional<Kind> KindOf(const std::string& tag, float top) {
    if (tag.ends_with("SideCollider")) return top > 1 ? Kind::Wall : Kind::Jump;
    if (tag == "OverobstaclesCollider") return Kind::Jump;
    if (tag == "GothroughCollider") return Kind::Gate;
    if (tag == "Spring") return Kind::Ride;
    if (tag.ends_with("Munchal") || tag == "TreasureEventItem") return Kind::Coin;
    if (tag.starts_with("Booster") || tag == "Magnet" || tag == "Rocket") return Kind::Item;
    return {};
}

struct Cell {
    float worth = 0;
    // No lane change should touch it.
    bool busy = false;
};
using Grid = std::array<std::array<Cell, lanes>, horizon + turnLength>;

void Enter(Grid& grid, const RoadMap::Thing& thing, float origin, RoadMap::Wishes wishes) {
    // Cells count from the origin and both ends are included: with origin 10, a wall from 12.2 to
    // 13 is marked up to 13.5 and fills cells 2 and 3. What lies outside the horizon is cut off,
    // so the last turnLength rows stay empty.
    const auto mark = [&](float from, float to, float worth, bool busy) {
        const int last = std::min(horizon - 1, static_cast<int>(std::floor(to - origin)));
        for (int i = std::max(0, static_cast<int>(std::floor(from - origin))); i <= last; ++i) {
            grid[i][thing.lane].worth += worth;
            grid[i][thing.lane].busy |= busy;
        }
    };
    switch (thing.kind) {
        case Kind::Wall: return mark(thing.from, thing.to + 0.5F, -crashCost, true);
        case Kind::Ride: return mark(thing.from - 1, thing.to + 5, 0, true);
        case Kind::Jump:
        case Kind::Gate: return mark(thing.from - 3, thing.to + 0.5F, 0, true);
        case Kind::Coin: return mark(thing.from, thing.from, 1, false);
        case Kind::Item: return mark(thing.from - 1, thing.to + 1, wishes.takesItems ? 5 : -30, false);
    }
}

// What a lane change that begins at `start` gains on its way. Of two that are as good, the earlier is better.
float TurnWorth(const Grid& grid, int start, int from, int to) {
    float worth = -0.3F - 0.002F * static_cast<float>(start);
    for (int i = start; i < start + turnLength; ++i) {
        // Worth is counted in one lane at a time, two metres in the old and two in the new, but a
        // busy cell in either lane costs the penalty at each metre.
        worth += grid[i][i < start + turnLength / 2 ? from : to].worth;
        if (grid[i][from].busy || grid[i][to].busy) worth -= riskyTurnCost;
    }
    return worth;
}

}  // namespace

void RoadMap::Survey(const Object& roads) {
    things_.clear();
    for (const auto& box : roads.FindComponentsInChildren<BoxCollider>()) {
        const Vector3 low = box->GetTransform().ToWorld(box->Center() - box->Size() / 2.0F);
        const Vector3 high = box->GetTransform().ToWorld(box->Center() + box->Size() / 2.0F);
        // The middle of the box picks the lane: x = -1.5 gives -1 + 1 = 0.
        const int lane = static_cast<int>(std::lround((low.x + high.x) / 2 / laneWidth)) + 1;
        const auto kind = KindOf(box->Tag(), high.y);
        if (kind && lane >= 0 && lane < lanes) things_.push_back({*kind, lane, low.z, high.z, low.y > 5});
    }
    std::ranges::stable_sort(things_, {}, &Thing::from);
    MarkRides();
}

// A wall just after a spring is run along, and so is any that joins on to it.
void RoadMap::MarkRides() {
    constexpr float springReach = 5;
    std::array<float, lanes> reached;
    reached.fill(std::numeric_limits<float>::lowest());
    for (Thing& thing : things_) {
        if (thing.kind == Kind::Ride) {
            // A spring that ends at 20 reaches to 25, so a wall from 24 to 40 becomes a ride, and
            // the next one must begin by 40.1.
            reached[thing.lane] = thing.to + springReach;
        } else if (thing.kind == Kind::Wall && thing.from <= reached[thing.lane]) {
            thing.kind = Kind::Ride;
            reached[thing.lane] = thing.to + 0.1F;
        }
    }
}

int RoadMap::BestTurn(int lane, float z, Wishes wishes) const {
    constexpr float longestThing = 25;
    const float origin = std::floor(z);
    Grid grid;
    // Things that began up to 25 metres back are taken too, since their far end may still lie in
    // the grid.
    auto thing = std::ranges::lower_bound(things_, origin - longestThing, {}, &Thing::from);
    for (; thing != things_.end() && thing->from < origin + horizon; ++thing) {
        if (thing->inSky == wishes.flying) Enter(grid, *thing, origin, wishes);
    }

    // From the horizon back: the most that can be had from each cell on.
    std::array<std::array<float, lanes>, horizon + turnLength> best{};
    int turn = 0;
    for (int i = horizon - 1; i >= 0; --i) {
        for (int from = 0; from < lanes; ++from) {
            best[i][from] = grid[i][from].worth + best[i + 1][from];
            for (const int to : {from - 1, from + 1}) {
                if (to < 0 || to >= lanes) continue;
                const float worth = TurnWorth(grid, i, from, to) + best[i + turnLength][to];
                // On a tie the earlier choice stays, and keeping the lane comes first.
                if (worth <= best[i][from]) continue;
                best[i][from] = worth;
                if (i == 0 && from == lane) turn = to - from;
            }
        }
    }
    return turn;
}

bool RoadMap::IsAhead(Kind kind, int lane, float z, float reach) const {
    // A thing that began before `z` is not found, even if it still goes on there.
    auto thing = std::ranges::lower_bound(things_, z, {}, &Thing::from);
    for (; thing != things_.end() && thing->from <= z + reach; ++thing) {
        if (thing->kind == kind && thing->lane == lane) return true;
    }
    return false;
}

}  // namespace Testing
