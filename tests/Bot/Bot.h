#pragma once

// Plays the run that is in the scene, as a good player would: it looks at the road and the runner, and only flicks.
// It draws no random numbers, and allocates only when it flicks or the road has changed.

#include "Bot/RoadMap.h"
#include "Engine/Input/InputQueue.h"
#include "Scenes/Main/Player/PlayerController.h"

namespace Testing {

class Bot : public Engine::Component {
public:
    // The bot of the present scene, which it ends with. SetEnabled(false) takes its hands off.
    static Engine::Ref<Bot> TakeOver();

    // Otherwise it goes round magnets, rockets and boosters where it can.
    bool takesItems = true;

private:
    void Awake() override;
    void Play();
    void KeepMapFresh();
    std::optional<Engine::FlickDirection> Dodge(float speed) const;
    std::optional<Engine::FlickDirection> Steer();

    Engine::Ref<Zd::Scenes::Main::PlayerController> player_;
    Engine::Ref<Engine::Object> roads_, normalRoad_;
    RoadMap map_;
    // How many courses had been laid at the last survey, and whether the normal road was there.
    std::pair<int, bool> surveyed_{-1, false};
    float lastZ_ = 0;
    float plannedAt_ = -1;
    int restingFrames_ = 0;
};

}  // namespace Testing
