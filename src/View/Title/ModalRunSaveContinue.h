#pragma once

// Offers the result of a run that was left unfinished.

namespace Zd::View {

struct ModalRunSaveContinueForm {
    static constexpr auto layout = "ModalRunSaveContinue";
};

}  // namespace Zd::View
