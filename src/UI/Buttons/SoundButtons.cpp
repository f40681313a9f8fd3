// ButtonPlaySE (se="se001") and ButtonPlayVoice (voice="pibbo_001") lie beside a ButtonOnClick and sound its clicks.

#include "Service/Manager/Audio.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::UI {

// Subscribes to the neighbouring button once for both kinds of sound; a subclass only says which
// attribute it reads and how it plays.
class SoundButton : public Component {
    virtual void PlaySound() const = 0;

    void Start() override {
        const Ref<ButtonOnClick> button = GetComponent<ButtonOnClick>();
        Watch(button->onClick, [this, button] {
            // Another watcher of the same click may already have cleared one flag, as
            // ButtonModalClose does with bInteractable. One flag still set is enough for the
            // sound.
            if (button->bInteractable || button->bEnabled) PlaySound();
        });
    }
};

class ButtonPlaySE : public SoundButton {
    void Configure(const LayoutNode& node) override { se_ = node.Require<SEList>("se"); }
    void PlaySound() const override { Manager::Audio::OneShotSE(se_); }

    // Stands only until Configure, which requires the attribute.
    SEList se_ = SEList::None;
};

class ButtonPlayVoice : public SoundButton {
    void Configure(const LayoutNode& node) override { voice_ = node.Require<VoiceList>("voice"); }
    void PlaySound() const override { Manager::Audio::PlayVOICE(voice_); }

    VoiceList voice_ = VoiceList::None;
};

REGISTER_COMPONENT(ButtonPlaySE);
REGISTER_COMPONENT(ButtonPlayVoice);

}  // namespace Zd::UI
