#pragma once

// The pools of a run, one for each kind that has a template. Free objects lie inactive under this one, and the one
// that has been free longest is handed out first. An empty pool grows.

#include <deque>
#include <map>

#include "Scenes/Main/Road/BaseRoadObject.h"

namespace Zd::Scenes::Main {

class RoadObjectPoolManager : public Component {
public:
    void Init(const std::map<RoadObjectType, Layout>& templates);

    // An active object under `parent`, at that place in it. Throws for a kind without a pool.
    Ref<BaseRoadObject> CreateRoadObject(RoadObjectType type, const Ref<Object>& parent, Vector3 position);
    void Recycle(const Ref<BaseRoadObject>& object);

private:
    struct RoadObjectTypePool {
        Layout original;
        std::deque<Ref<BaseRoadObject>> prepareList;
    };

    RoadObjectTypePool& PoolOf(RoadObjectType type);
    void CreatePrepareObject(RoadObjectType type);

    std::map<RoadObjectType, RoadObjectTypePool> pool_;
};

}  // namespace Zd::Scenes::Main
