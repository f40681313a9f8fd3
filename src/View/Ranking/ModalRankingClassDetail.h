#pragma once

// The player's run class, and the scores that lead up and down from it.

namespace Zd::View {

struct ModalRankingClassDetailForm {
    static constexpr auto layout = "ModalRankingClassDetail";
};

}  // namespace Zd::View
