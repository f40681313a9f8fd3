// The tweens of colour and alpha.

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Tween/TweenState.h"
#include "Engine/Tween/Tweens.h"

namespace Engine::Tweens {

// The starting alpha is read when the tween starts, not when Fade is called, so a fade inside a
// sequence goes on from what earlier steps left.
Tween Fade(const Ref<CanvasGroup>& group, float to, float seconds) {
    return TweenState::Start(group->GetObject(), seconds, [=] {
        return [=, from = group->alpha](float fraction) { group->alpha = Lerp(from, to, fraction); };
    });
}

Tween Fade(const Ref<Graphic>& graphic, float to, float seconds) {
    return TweenState::Start(graphic->GetObject(), seconds, [=] {
        return [=, from = graphic->color.a](float fraction) { graphic->color.a = Lerp(from, to, fraction); };
    });
}

// Tint writes the whole colour, alpha included, so it overwrites the alpha of a Fade that runs
// beside it on the same graphic.
Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    return TweenState::Start(graphic->GetObject(), seconds, [=] {
        return [=, from = graphic->color](float fraction) { graphic->color = Lerp(from, to, fraction); };
    });
}

}  // namespace Engine::Tweens
