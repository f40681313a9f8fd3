#pragma once

// The player's consent to the terms. Neither dialog calls back when the back key closes it.

#include "Common/Prelude.h"

namespace Zd::View {

// Shows the terms and the privacy policy, and calls back when the player agrees.
struct ModalLegalForm {
    static constexpr auto layout = "ModalLegal";
    Action callback;
};

// Tells that the terms have changed.
struct ModalLegalUpdateForm {
    static constexpr auto layout = "ModalLegalUpdate";
    Action callback;
};

}  // namespace Zd::View
