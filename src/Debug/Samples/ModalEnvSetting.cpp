// A sample of a settings dialog, bound both ways to the sample model. It changes nothing in the game.

#include "Debug/Dialogs/DebugDialog.h"
#include "Debug/Samples/UserModelSample.h"
#include "Engine/Widgets/Slider.h"

namespace Zd::Debug {

// The widgets and the model meet only through watchers, so a change from either side shows up in
// the other.
class ModalEnvSetting : public DebugDialog<ModalEnvSettingForm> {
    static constexpr float loudest = 10;

    void OnAwake() override {
        using namespace UserModelSample;
        Watch(pushRemote, [this](bool isOn) { Show("textPushRemote", isOn ? "ON" : "OFF"); });
        // Flips the model only; the watcher above updates the text.
        OnClick("buttonPushRemote", [] { pushRemote = !pushRemote; });
        WireVolume("BGM", soundBGM);
        WireVolume("SE", soundSE);
        WireVolume("VOICE", soundVOICE);
    }

    void WireVolume(const std::string& channel, Property<float>& volume) {
        const auto slider = Named<Slider>("slider" + channel);
        Watch(volume, [slider](float value) { slider->SetValue(value); });
        Watch(slider->value, [&volume](float value) { volume = value; });
        // The buttons step from the slider's value but write to the volume, and the slider follows
        // by its watcher. The result is kept between 0 and 10: 0.4 goes down to 0, and 9.5 goes up
        // to 10.
        OnClick("button" + channel + "Minus", [slider, &volume] { volume = std::max(0.0F, slider->value - 1); });
        OnClick("button" + channel + "Plus", [slider, &volume] { volume = std::min(loudest, slider->value + 1); });
    }
};

REGISTER_MODAL(ModalEnvSetting);

}  // namespace Zd::Debug
