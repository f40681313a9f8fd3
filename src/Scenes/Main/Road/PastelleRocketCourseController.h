#pragma once

// The coins in the sky during a rocket ride: two courses at a time, each replaced when the camera has left it.

#include "Scenes/Main/Road/BaseRoadController.h"

namespace Zd::Scenes::Main {

class PastelleRocketCourseController : public BaseRoadController {
public:
    // Lays courses of the one variant or the other, from that z on.
    void Restart(float playerPosition, bool fireMode);
    void Finish();

private:
    void Awake() override;
    void UpdateCourse();
    void LaySkyLane() const;
    void InstantiateNextCourse();

    // A ribbon under the coins, so that they are not lost among the things far below. Nothing can stand on it.
    Bound<Object> skyLane_{this, "skyLane", Binding::Optional};
    bool fireMode_ = false;
    // How many courses have been laid since the restart.
    int coursePointer_ = 0;
    int previousCourseNo_ = -1;
};

}  // namespace Zd::Scenes::Main
