// The scene SamplePlayer: an object that the keys A, D, W and X move along its own axes.

#include "Common/Prelude.h"
#include "Engine/Input/Keyboard.h"

namespace Zd::Debug {

class PlayerTest : public Component {
    static constexpr float step = 0.05F;

    void Start() override {
        EveryFrame([this] { Move({Axis('A', 'D'), 0, Axis('X', 'W')}); });
    }

    static float Axis(char back, char forth) {
        return (Keyboard::IsHeld(forth) ? step : 0) - (Keyboard::IsHeld(back) ? step : 0);
    }

    void Move(Vector3 way) const {
        if (way != Vector3(0)) GetTransform().SetPosition(GetTransform().ToWorld(way / GetTransform().LocalScale()));
    }
};

REGISTER_COMPONENT(PlayerTest);

}  // namespace Zd::Debug
