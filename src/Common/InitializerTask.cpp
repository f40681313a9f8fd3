/*
 * Lets one frame pass, awaits Initialize and hands its outcome to those awaiting
 * OnInitializedAsync.
 */
#include "Common/InitializerTask.h"

namespace Zd::Common {

Routine InitializerTask::Run() {
    co_await NextFrame();
    try {
        co_await Initialize();
    } catch (...) {
        initialized_.SetError(std::current_exception());
    }
    initialized_.SetResult();
}

}  // namespace Zd::Common
