/*
 * Turns the API layer's requests for a dialog into modal forms. Each override packs its arguments
 * into the form that selects the dialog and returns without waiting for an answer; what follows, a
 * retry or a restart, is up to the dialog. The caller of MakeAPIDialogs owns the object and knows
 * it only by its interface.
 */
#include "View/System/ErrorDialogs.h"

#include "Service/Manager/Modals.h"

namespace Zd::View {
namespace {

class ErrorLayerDialogs : public APIDialogs {
    void ShowError(APIErrorKind kind, std::int64_t code, Action onClosed) override {
        Manager::Modal::Create(ModalApiErrorForm{kind, code, std::move(onClosed)});
    }

    void ShowForceReload(const std::string& message) override { Manager::Modal::Create(ModalForceReloadForm{message}); }

    void ShowApplicationVersionUp() override { Manager::Modal::Create(ModalApplicationVersionUpForm{}); }

    void ShowDeviceChangeComplete() override {
        Manager::Modal::Create(ModalDeviceChangeCompleteAfterOldDeviceAccessForm{});
    }
};

}  // namespace

std::unique_ptr<APIDialogs> MakeAPIDialogs() {
    return std::make_unique<ErrorLayerDialogs>();
}

}  // namespace Zd::View
