#pragma once

// A level-up's confirmation, which sends the request, and the announcement that follows it.

namespace Zd::View {

struct ModalCosplayLevelupConfirmForm {
    static constexpr auto layout = "ModalCosplayLevelupConfirm";
    int cosplayId = 0;
};

struct ModalCosplayLevelupDetailForm {
    static constexpr auto layout = "ModalCosplayLevelupDetail";
    int cosplayId = 0;
};

struct ModalOtomoLevelupConfirmForm {
    static constexpr auto layout = "ModalOtomoLevelupConfirm";
    int supporterId = 0;
};

struct ModalOtomoLevelupDetailForm {
    static constexpr auto layout = "ModalOtomoLevelupDetail";
    int supporterId = 0;
};

}  // namespace Zd::View
