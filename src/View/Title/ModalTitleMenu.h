#pragma once

// What can be reached from the title without logging in.

namespace Zd::View {

struct ModalTitleMenuForm {
    static constexpr auto layout = "ModalTitleMenu";
};

}  // namespace Zd::View
