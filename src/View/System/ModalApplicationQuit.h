#pragma once

// Asks before the back key ends the game.

#include "Common/Prelude.h"

namespace Zd::View {

struct ModalApplicationQuitForm {
    static constexpr auto layout = "ModalApplicationQuit";
    Action callbackClose;
};

}  // namespace Zd::View
