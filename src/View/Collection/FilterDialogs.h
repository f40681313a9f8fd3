#pragma once

// The filter dialogs edit the saved settings directly, and call `reload` after closing if anything was touched. The
// sort dialogs only report their clicks; the lists have an order button instead.

#include "Common/Prelude.h"

namespace Zd::View {

struct ModalFilterCosplayForm {
    static constexpr auto layout = "ModalFilterCosplay";
    Action reload;
};

struct ModalFilterOtomoForm {
    static constexpr auto layout = "ModalFilterOtomo";
    Action reload;
};

struct ModalCosplaySortForm {
    static constexpr auto layout = "ModalCosplaySort";
    Action callbackExec;
};

struct ModalOtomoSortForm {
    static constexpr auto layout = "ModalOtomoSort";
    Action callbackExec;
};

}  // namespace Zd::View
