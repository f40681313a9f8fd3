#include "Service/Manager/Recovery.h"

#include "Service/Manager/Modals.h"
#include "Service/RequestConnectService.h"
#include "View/System/ErrorDialogs.h"

namespace Zd::Service::Manager {
namespace {

Task<> Supervise(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        ShowReboot();
        throw;
    }
}

}  // namespace

// An indicator that the failed step has left up would lie over the dialog and take its taps.
void ShowReboot() {
    Request::ConnectEnd();
    Modal::Create(View::ModalApiErrorForm{.errorType = APIErrorKind::Reboot});
}

void RebootIfFails(Task<> task) {
    Forget(Supervise(std::move(task)));
}

}  // namespace Zd::Service::Manager
