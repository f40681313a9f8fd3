#pragma once

// A treasure that is taken bursts on the runner and flies to its counter. It counts when it arrives.

#include "Common/Prelude.h"
#include "Engine/Tween/Tween.h"

namespace Zd::Scenes::Main {

class GameController;

class TreasureEffectManager : public Component {
public:
    // With every icon under way, it counts at once.
    void StartEffect();
    // Counts all that are under way.
    void FinishEffect();

private:
    struct Icon {
        Ref<Image> image;
        RoutineHandle routine;
        Tween flight;
    };

    void Configure(const LayoutNode& node) override;
    void Awake() override;
    Routine Play(Icon* icon);
    Routine Burst(Ref<Image> image);
    Tween Fly(const Ref<Image>& image) const;
    void Finish(Icon& icon) const;

    Bound<GameController> game_{this, "renderCamera"};
    Bound<Object> playerRect_{this, "playerRect"};
    Bound<Object> toTargetUI_{this, "treasureIcon"};
    BoundList<Image> images_{this, "flyingTreasure"};
    std::vector<Icon> icons_;
    std::vector<Sprite> sprites_;
    float animInterval_ = 0;
    float effectDuration_ = 1;
};

}  // namespace Zd::Scenes::Main
