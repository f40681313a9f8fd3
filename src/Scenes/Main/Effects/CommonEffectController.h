#pragma once

// The flash that swells and shrinks on the runner when a magnet or a rocket is taken.

#include "Common/Prelude.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Zd::Scenes::Main {

class CommonEffectController : public Component {
public:
    void StartEffect() { StartRoutine(Pop()); }

private:
    struct Look {
        float alpha;
        float scale;
    };

    void Awake() override;
    Routine Pop();
    Routine Blend(Look from, Look to, float seconds);

    Ref<SpriteRenderer> renderer_;
};

}  // namespace Zd::Scenes::Main
