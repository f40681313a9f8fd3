// One channel's line of the option scene: a gauge that two buttons move. Each value is saved and applied at once.

#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Engine/Widgets/Slider.h"
#include "Runtime/Enum.h"
#include "Service/Manager/Audio.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes {
namespace {

NAMED_ENUM(ChannelName, BGM, SE, Voice);

// Ties together one channel's saved value, its column in the user's row and the call that makes it
// audible. All three in an entry must belong to the same channel.
struct Channel {
    Saved<int>& saved;
    // What the server last heard, for a device that has saved none.
    Int UserEntity::* onServer;
    void (*apply)(int volume);
};

// Configure uses the value of a ChannelName as the index, so the entries must keep the order of
// that enum.
const std::array channels{
    Channel{AppParmanentData::bgm, &UserEntity::bgm, Manager::Audio::VolumeBGM},
    Channel{AppParmanentData::se, &UserEntity::se, Manager::Audio::VolumeSE},
    Channel{AppParmanentData::voice, &UserEntity::voice, Manager::Audio::VolumeVOICE},
};

}  // namespace

class VolumeControl : public Component {
    Bound<Slider> slider{this, "slider"};
    Bound<ButtonOnClick> buttonMinus{this, "buttonMinus"};
    Bound<ButtonOnClick> buttonPlus{this, "buttonPlus"};
    Bound<Text> textVolume{this, "textVolume"};
    const Channel* channel_ = nullptr;

    // Has to run before Start, which reads through channel_.
    void Configure(const LayoutNode& node) override {
        channel_ = &At(channels, static_cast<int>(node.Require<ChannelName>("channel")));
    }

    void Start() override {
        const UserEntity& user = *APIData::userHolder.GetLoginUser();
        // HasKey tells a saved 0 from nothing saved: a channel muted on this device stays at 0 and
        // does not fall back to the server's value.
        const int volume = channel_->saved.HasKey() ? channel_->saved.Get() : (user.*channel_->onServer).Get();
        slider->SetValue(static_cast<float>(volume));
        // The cast drops any fraction, so 7.9 is saved as 7. The buttons below move only the
        // slider, so a tap reaches Apply by the same path as a drag.
        Watch(slider->value, [this](float value) { Apply(static_cast<int>(value)); });
        Watch(buttonMinus->onClick, [this] { slider->SetValue(slider->value.Get() - 1); });
        Watch(buttonPlus->onClick, [this] { slider->SetValue(slider->value.Get() + 1); });
    }

    void Apply(int volume) const {
        textVolume->SetText(std::to_string(volume));
        channel_->saved = volume;
        // Makes the next login from the title send the saved volumes to the server. Login clears
        // the flag after that.
        AppParmanentData::optionUpdate = true;
        channel_->apply(volume);
    }
};

REGISTER_COMPONENT(VolumeControl);

}  // namespace Zd::Scenes
