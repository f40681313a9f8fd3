#pragma once

// Puts a companion into one of the three cheer slots, swaps two, or takes one out. Each change is sent at once.

namespace Zd::View {

struct ModalOtomoCheerSetForm {
    static constexpr auto layout = "ModalOtomoCheerSet";
    // The companion to place.
    int supporterId = 0;
};

}  // namespace Zd::View
