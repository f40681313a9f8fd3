#include "Service/Manager/Recovery.h"

#include "Service/Manager/Modals.h"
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

void ShowReboot() {
    Modal::Create(View::ModalApiErrorForm{.errorType = APIErrorKind::Reboot});
}

void RebootIfFails(Task<> task) {
    Forget(Supervise(std::move(task)));
}

}  // namespace Zd::Service::Manager
