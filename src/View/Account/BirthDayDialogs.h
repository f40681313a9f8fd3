#pragma once

// The dialogs of registration, and those about the birth date.

#include "Common/Prelude.h"
#include "Runtime/DateTime.h"

namespace Zd::View {

// Shows what is about to be registered, and calls back on OK.
struct ModalUserRegistConfirmForm {
    static constexpr auto layout = "ModalUserRegistConfirm";
    std::string name;
    DateTime birthday;
    Action callback;
};

// Why the game asks for it.
struct ModalBirthDayAttentionForm {
    static constexpr auto layout = "ModalBirthDayAttention";
};

// The one that the player has registered.
struct ModalBirthDayInfoForm {
    static constexpr auto layout = "ModalBirthDayInfo";
};

}  // namespace Zd::View
