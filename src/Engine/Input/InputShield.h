#pragma once

// Takes all input for an overlay. While it is active, game code sees neither pointer nor back key, and only the widgets
// under its object can be hit. Of several, the one that went up last holds.

#include "Engine/Core/Component.h"

namespace Engine {

class InputShield : public Component {
public:
    static Ref<InputShield> Top();

    Subject<> onBack;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
