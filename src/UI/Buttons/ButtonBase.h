#pragma once

// Base of the game's buttons. A tap reaches OnClick through three gates: the button's own throttle, the guard that all
// buttons share, and its filter. It adds the engine's Button to its object if that has none.

#include "Common/Prelude.h"

namespace Engine {
class Button;
}

namespace Zd::UI {

class ButtonBase : public Component {
public:
    // Greyed out and dead while false.
    Property<bool> bInteractable{true};
    // Dead while false, but looks as ever.
    Property<bool> bEnabled{true};

    // How long an accepted click closes the guard. The throttle keeps the interval it had at creation.
    void SetBarrageInterval(int millseconds) { barrageIntervalMillSeconds_ = millseconds; }

protected:
    void Configure(const LayoutNode& node) override;

    virtual void OnAwake() {}
    virtual bool OnClickFilter() { return true; }
    virtual void OnClick() = 0;

    Ref<Engine::Button> button;

private:
    void Awake() final;

    int barrageIntervalMillSeconds_ = 300;
};

}  // namespace Zd::UI
