/*
 * Reuses road objects instead of instantiating one for each placement. Init opens and fills the
 * pools, CreateRoadObject takes from the front of a list, and Recycle returns to its back. The
 * type stamped on at creation leads an object home, so it must not change while the object is out.
 */
#include "Scenes/Main/Road/RoadObjectPoolManager.h"

#include "API/Master/BoosterTables.h"
#include "Model/MainServerData.h"
#include "Scenes/Main/Road/MunchelController.h"

namespace Zd::Scenes::Main {

void RoadObjectPoolManager::Init(const std::map<RoadObjectType, Layout>& templates) {
    for (const RoadKind& kind : RoadKind::All()) {
        const auto original = templates.find(kind.type);
        // An initNum of 0 still opens a pool, which then fills on demand.
        if (!kind.initNum || original == templates.end()) continue;
        pool_[kind.type].original = original->second;
        for (int i = 0; i < *kind.initNum; ++i) CreatePrepareObject(kind.type);
    }
}

Ref<BaseRoadObject> RoadObjectPoolManager::CreateRoadObject(RoadObjectType type, const Ref<Object>& parent,
                                                            Vector3 position) {
    // The draw comes before the pool lookup, so the object carries the drawn booster's type and is
    // recycled to that pool.
    if (type == RoadObjectType::BoosterRandom) type = BoosterType(APIData::boosterHolder.GetRandomBoosterId());
    auto& free = PoolOf(type).prepareList;
    if (free.empty()) CreatePrepareObject(type);
    const Ref<BaseRoadObject> object = free.front();
    free.pop_front();

    object->GetObject()->SetParent(parent);
    object->GetTransform().SetLocalPosition(position);
    // Activated last, when it already stands in its new place.
    object->SetActive(true);
    return object;
}

// Call it once for each hand-out, or the same object would be queued twice and given to two
// places.
void RoadObjectPoolManager::Recycle(const Ref<BaseRoadObject>& object) {
    object->SetActive(false);
    object->GetObject()->SetParent(GetObject());
    PoolOf(object->type).prepareList.push_back(object);
}

RoadObjectPoolManager::RoadObjectTypePool& RoadObjectPoolManager::PoolOf(RoadObjectType type) {
    const auto found = pool_.find(type);
    if (found == pool_.end()) throw ArgumentError("There is no pool of " + RoadKind::NameOf(type) + ".");
    return found->second;
}

void RoadObjectPoolManager::CreatePrepareObject(RoadObjectType type) {
    RoadObjectTypePool& pool = PoolOf(type);
    const Ref<Object> object = Instantiate(pool.original, GetObject());
    // The treasure's look comes from the server data, so each copy gets its model and controller
    // here.
    if (type == RoadObjectType::TreasureEvent) {
        const Ref<Object> model = Instantiate(MainServerData::instance()->treasureItem, object);
        object->GetComponent<PointRoadObject>()->munchelController = model->GetComponentInChildren<MunchelController>();
    }
    object->SetActive(false);
    pool.prepareList.push_back(object->GetComponent<BaseRoadObject>());
    pool.prepareList.back()->type = type;
}

}  // namespace Zd::Scenes::Main
