#pragma once

// Buttons with a fixed job: load a scene, close the additive scene, close the dialog.

#include "Service/Scene/Scene.h"
#include "UI/Buttons/ButtonBase.h"

namespace Zd::UI {

// Loads the scene that its attribute "scene" names.
class ButtonSceneChange : public ButtonBase {
public:
    Scene scene = Scene::SplashDummy;
    std::function<bool()> isFilter;

private:
    void Configure(const LayoutNode& node) override;
    bool OnClickFilter() override { return !isFilter || isFilter(); }
    void OnClick() override;
};

// Lies beside a ButtonOnClick.
class ButtonSceneClose : public Component {
public:
    // Runs before the closing.
    Action closeAction;

private:
    void Start() override;
    virtual void CloseTarget();
};

class ButtonModalClose : public ButtonSceneClose {
private:
    void CloseTarget() override;
};

}  // namespace Zd::UI
