#pragma once

// The offer to download all art at once, and its progress. Both are a display with fixed numbers: bundles are still
// fetched when they are first needed.

namespace Zd::View {

struct ModalDownloadStartForm {
    static constexpr auto layout = "ModalDownloadStart";
};

struct ModalDownloadExecutionForm {
    static constexpr auto layout = "ModalDownloadExecution";
};

}  // namespace Zd::View
