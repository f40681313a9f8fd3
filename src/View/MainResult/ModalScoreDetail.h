#pragma once

// Breaks the score of the run that has just been settled down into coins, skills and boosters.

#include "Common/Prelude.h"

namespace Zd::View {

struct ModalScoreDetailForm {
    static constexpr auto layout = "ModalScoreDetail";
    // When it has closed, and when it starts to.
    Action postCallback;
    Action callback;
};

}  // namespace Zd::View
