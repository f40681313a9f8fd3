#pragma once

// Moving an account to another device: the old one issues a password, and the new one enters it with the player's id.
// The notice that the old device gets afterwards is among the error dialogs.

#include <string>

namespace Zd::View {

// ---- On the old device

struct ModalDeviceChangeForm {
    static constexpr auto layout = "ModalDeviceChange";
};

struct ModalDeviceChangePasswordForm {
    static constexpr auto layout = "ModalDeviceChangePassword";
};

// ---- On the new one

struct ModalDeviceChangeInputForm {
    static constexpr auto layout = "ModalDeviceChangeInput";
};

struct ModalDeviceChangeResultForm {
    static constexpr auto layout = "ModalDeviceChangeResult";
};

struct ModalDeviceChangeResultErrorForm {
    static constexpr auto layout = "ModalDeviceChangeResultError";
    std::string message;
};

}  // namespace Zd::View
