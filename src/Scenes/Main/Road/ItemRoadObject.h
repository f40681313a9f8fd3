#pragma once

// A magnet, a rocket or a booster. Of a row of boosters only one can be taken.

#include "Scenes/Main/Road/BaseRoadObject.h"

namespace Zd::Scenes::Main {

class ItemRoadObject : public BaseRoadObject {
public:
    // For a booster, its id.
    int typeNum() const { return static_cast<int>(type) % 100; }

    void SetUpForThreeContinuous(std::vector<Ref<ItemRoadObject>> row) { threeBoosterList_ = std::move(row); }
    // The others of its row stay in sight, but cannot be touched.
    void CollideThreeContinuous() const;

    void Recycle(CourseMode courseMode) override;

private:
    std::vector<Ref<ItemRoadObject>> threeBoosterList_;
};

}  // namespace Zd::Scenes::Main
