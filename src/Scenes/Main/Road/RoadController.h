#pragma once

// The endless normal road: a ring of eight segments, of which the present one and the next two carry courses. It also
// sets up what the other roads use, and raises the speed level as the run goes on.

#include "Scenes/Main/Road/BaseRoadController.h"
#include "Scenes/Main/Road/BoosterController.h"
#include "Scenes/Main/Road/StartRoad.h"

namespace Zd::Scenes::Main {

class RoadController : public BaseRoadController {
public:
    // Hides the road, with its courses as they are, while fire mode lasts.
    void Interruption() { SetActive(false); }
    // Brings it back, that much further on.
    void Restart(float posZ);

    int currentSpeedLevel() const;
    // By the place of the newest course in the ring; a short list repeats.
    Sprite roadTexture() const { return At(roadTextures_, Remainder(mapPointer_, std::ssize(roadTextures_))); }

    Subject<> onSpeedLevelChanged;

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void Start() override;
    void OrReboot(void (RoadController::*step)());
    void ReadCourses();
    void LayFirstCourses();

    void SetSpeedLevel(int level);
    void UpdateSpeedLevel();
    void MoveRoad();
    void InstantiateRoadLevel(int level);
    void CreateBoosterRow();

    Bound<StartRoad> startRoad{this, "startRoad"};
    BoundList<Object> roadList{this, "segment"};
    Ref<Object> player_;
    std::vector<Sprite> roadTextures_;
    BoosterController boosterController_;
    // From the start of a course to its row of boosters.
    float boosterTriplePos_ = 0;
    // The slot of the newest course.
    int mapPointer_ = 0;
    int lastTopLevelPosition_ = -1;
};

}  // namespace Zd::Scenes::Main
