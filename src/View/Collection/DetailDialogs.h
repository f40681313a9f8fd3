#pragma once

// A costume or a companion with its skills and the player's progress, and the ways to wear, set and level it.

#include "Common/Prelude.h"

namespace Zd::View {

struct ModalCosplayDetailForm {
    static constexpr auto layout = "ModalCosplayDetail";
    int cosplayId = 0;
    // After it has been put on.
    Action callback;
    Action closeCallback;
    bool isViewButton = false;
};

struct ModalOtomoDetailForm {
    static constexpr auto layout = "ModalOtomoDetail";
    int supporterId = 0;
    // Never called: companions are set in a dialog of their own, and their list follows the table.
    Action callback;
    Action closeCallback;
    bool isViewButton = false;
};

}  // namespace Zd::View
