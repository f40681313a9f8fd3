#pragma once

// The dialogs of the option scene.

namespace Zd::View {

struct ModalProfileForm {
    static constexpr auto layout = "ModalProfile";
};

struct ModalNameChangeForm {
    static constexpr auto layout = "ModalNameChange";
};

struct ModalNotificationForm {
    static constexpr auto layout = "ModalNotification";
};

}  // namespace Zd::View
