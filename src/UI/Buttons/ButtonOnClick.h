#pragma once

// The button that screens watch. It shrinks while pressed, greys its label when it is not interactable, and with
// isPressing="true" repeats its click while it is held.

#include "Engine/Tween/Tween.h"
#include "UI/Buttons/ButtonBase.h"

namespace Zd::UI {

class ButtonOnClick : public ButtonBase {
public:
    Subject<> onClick;

protected:
    void Configure(const LayoutNode& node) override;
    void OnAwake() override;
    void OnClick() override { onClick.OnNext(); }

private:
    void ScaleTo(float scale);
    void TintChildren(bool interactable) const;
    Routine RepeatWhileHeld();

    bool isScale_ = true;
    bool isChildReflection_ = true;
    bool isPressing_ = false;
    Color disabledColor_{0.6F, 0.6F, 0.6F, 1};
    Vector3 restingScale_{1};
    Tween scaling_;
    RoutineHandle repeat_;
};

}  // namespace Zd::UI
