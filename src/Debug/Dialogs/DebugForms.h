/*
 * Gives each debug dialog a type of its own that carries the name of its layout. The type is
 * passed as a template argument, to ShowModal by whoever opens the dialog and to DebugDialog by
 * the class behind it. In each case the layout is named like the struct without "Form".
 */
#pragma once

// The forms of the debug dialogs. None has inputs.

namespace Zd::Debug {

struct ModalDebugTopForm {
    static constexpr auto layout = "ModalDebugTop";
};
struct ModalDebugAddItemForm {
    static constexpr auto layout = "ModalDebugAddItem";
};
// GrantDialog wires this layout and that of ModalDebugAddItem, so both need the same row names.
struct ModalDebugPresentForm {
    static constexpr auto layout = "ModalDebugPresent";
};
struct ModalDebugDataResetForm {
    static constexpr auto layout = "ModalDebugDataReset";
};
struct ModalDebugAudioForm {
    static constexpr auto layout = "ModalDebugAudio";
};
struct ModalDebugAdForm {
    static constexpr auto layout = "ModalDebugAd";
};
struct ModalDebugAppDataUpdateForm {
    static constexpr auto layout = "ModalDebugAppDataUpdate";
};
struct ModalDebugEnvForm {
    static constexpr auto layout = "ModalDebugEnv";
};
struct ModalDebugRunDataForm {
    static constexpr auto layout = "ModalDebugRunData";
};
struct ModalDebugErrorsForm {
    static constexpr auto layout = "ModalDebugErrors";
};
struct ModalDebugFriendForm {
    static constexpr auto layout = "ModalDebugFriend";
};
struct ModalDebugBuildInfoForm {
    static constexpr auto layout = "ModalDebugBuildInfo";
};
struct ModalDebugWebViewForm {
    static constexpr auto layout = "ModalDebugWebView";
};
struct ModalEnvSettingForm {
    static constexpr auto layout = "ModalEnvSetting";
};

}  // namespace Zd::Debug
