// The home screen's UFO switches, and what the build is.

#include "Common/AppParmanentData.h"
#include "Config/Constants.h"
#include "Debug/Dialogs/DebugDialog.h"
#include "Engine/Version.h"

namespace Zd::Debug {

// The switches and lists write to settings that are shared with the rest of the game; there is no
// step to confirm or undo.
class ModalDebugAppDataUpdate : public DebugDialog<ModalDebugAppDataUpdateForm> {
    void OnAwake() override {
        using namespace AppParmanentData;
        Switch("buttonTopUFOGridON", "buttonTopUFOGridOFF", debugTopUFOGrid);
        Switch("buttonTopUFOSettingON", "buttonTopUFOSettingOFF", debugTopUFOSetting);
        Choose("dropdownUFOAnimation", debugUFOAnimation,
               {"指定なし", "パターンA", "パターンB", "パターンC", "パターンD", "パターンE"});
        Choose("dropdownUFOPlace", debugUFOPlace,
               {"指定なし", "場所１", "場所２", "場所３", "場所４", "場所５", "場所６"});
    }

    // Stores the bare position, so the order of the options carries the meaning: "パターンC" is stored
    // as 3, and 0 means that nothing is specified. `value` is written long after this call returns
    // and must outlive the dialog.
    void Choose(const char* list, int& value, Options options) {
        // The list starts on the value stored so far.
        Watch(Fill(list, std::move(options), value)->value, [&value](int position) { value = position; });
    }
};

class ModalDebugBuildInfo : public DebugDialog<ModalDebugBuildInfoForm> {
    void OnAwake() override {
        Show("textBuildVersion", Config::Constants::version);
        // Builds are reproducible, so they carry no date.
        Show("textBuildDate", "");
        Show("textEngineVersion", Engine::version);
    }
};

REGISTER_MODAL(ModalDebugAppDataUpdate);
REGISTER_MODAL(ModalDebugBuildInfo);

}  // namespace Zd::Debug
