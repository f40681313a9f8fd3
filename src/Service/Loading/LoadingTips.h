#pragma once

// The tips of the loading screen. A set is drawn up for MainPrepare and stays through the load of Main.

#include "Service/Scene/Scene.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Service {

class LoadingTips : public Component {
public:
    void StartFor(Scene scene);

private:
    void Awake() override;
    Routine Prepare();
    void ShowNext();

    Bound<Object> background{this, "background"};
    Bound<Image> image{this, "image"};
    Bound<ButtonOnClick> button{this, "button"};

    std::vector<Sprite> sprites_;
    std::size_t spritesIndex_ = 0;
    bool isInitializedTip_ = false;
    RoutineHandle preparing_;
};

}  // namespace Zd::Service
