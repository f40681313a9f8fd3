// The kinds of road object with little or no behaviour.

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Scenes/Main/Road/HoleController.h"
#include "Scenes/Main/Road/ItemRoadObject.h"
#include "Scenes/Main/Road/ObstacleBoxRoadObject.h"
#include "Scenes/Main/Road/RoadController.h"

namespace Zd::Scenes::Main {

void ItemRoadObject::CollideThreeContinuous() const {
    for (const auto& item : threeBoosterList_) item->GetComponent<BoxCollider>()->SetEnabled(false);
}

void ItemRoadObject::Recycle(CourseMode /*courseMode*/) {
    GetComponent<BoxCollider>()->SetEnabled(true);
    threeBoosterList_.clear();
}

namespace {

// Stands ahead of its parent, and hides what is tagged for removal when that comes into its box.
class BarrierController : public Component {
    void Awake() override {
        constexpr float barrierDistance = 2.7F;
        GetTransform().SetLocalPosition({Vector2(GetTransform().LocalPosition()), barrierDistance});
        Watch(GetComponent<BoxCollider>()->onTriggerStay, [](const Ref<BoxCollider>& other) {
            if (other->Tag() == "RemoveObject") other->SetActive(false);
        });
    }
};

// A piece of floor that looks like the normal road, in a scene that has one.
class RoadParts : public Component {
    void Awake() override {
        if (const auto road = World::FindComponent<RoadController>()) {
            GetComponent<MeshRenderer>()->SetSprite(road->roadTexture());
        }
    }
};

class Road5m : public RoadParts {};

}  // namespace

REGISTER_COMPONENT(BaseRoadObject);
REGISTER_COMPONENT(ItemRoadObject);
REGISTER_COMPONENT(ObstacleBoxRoadObject);
REGISTER_COMPONENT(BarrierController);
REGISTER_COMPONENT(HoleController);
REGISTER_COMPONENT(RoadParts);
REGISTER_COMPONENT(Road5m);

}  // namespace Zd::Scenes::Main
