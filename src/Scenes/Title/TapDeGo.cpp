// The title's tap-to-start label, which fades in after a while and then blinks.

#include "Common/Prelude.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Button.h"

namespace Zd::Scenes {

// The object needs a Button and a CanvasGroup. After one second's wait and a fade of 1.5 seconds,
// the button is switched on and the blinking starts, 2.5 seconds in.
class TapDeGo : public Component {
    static constexpr float startDelaySeconds = 1;

    void Awake() override {
        GetComponent<Engine::Button>()->SetEnabled(false);
        GetComponent<CanvasGroup>()->alpha = 0;
    }

    void Start() override {
        Tweens::Sequence(this)
            .AppendInterval(startDelaySeconds)
            .Append(Tweens::Fade(GetComponent<CanvasGroup>(), 1, 1.5F))
            .OnComplete([this] { Blink(); });
    }

    void Blink() const {
        GetComponent<Engine::Button>()->SetEnabled(true);
        // Yoyo runs the fade back again, so one blink takes 1.6 seconds: 0.8 out and 0.8 in.
        Tweens::Fade(GetComponent<CanvasGroup>(), 0, 0.8F)
            .SetEase(Ease::InOutCubic)
            .SetLoops(Tween::forever, LoopType::Yoyo);
    }
};

REGISTER_COMPONENT(TapDeGo);

}  // namespace Zd::Scenes
