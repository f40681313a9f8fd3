#pragma once

// Asks before the downloads are thrown away, which happens at the restart that follows.

namespace Zd::View {

struct ModalCacheClearForm {
    static constexpr auto layout = "ModalCacheClear";
};

}  // namespace Zd::View
