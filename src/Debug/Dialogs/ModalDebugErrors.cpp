// Provokes failures, on the server and in the client. What follows is up to the request layer and the reporters.

#include <csignal>

#include "API/Endpoints/DevelopEndpoints.h"
#include "Debug/Dialogs/DebugDialog.h"

namespace Zd::Debug {

class ModalDebugErrors : public DebugDialog<ModalDebugErrorsForm> {
    void OnAwake() override {
        SendOn<APIDevelopTimeout>("buttonErrorTimeOut");
        SendOn<APIDevelopMessage>("buttonErrorMessage");
        SendOn<APIDevelopForceReload>("buttonErrorForceReload");
        SendOn<APIDevelopException>("buttonErrorException");

        const auto status = Fill("dropdownErrorHttpStatus", {"400", "401", "403", "404", "410", "500", "503"});
        SendOn<APIDevelopHttpStatus>("buttonErrorHttpStatus",
                                     [status](auto& api) { api.status = ParseInt(status->Caption()); });

        OnClick("buttonErrorClientException", [] { throw Error("Debug / throw Exception"); });
        OnClick("buttonErrorClientCrash", [] { std::raise(SIGSEGV); });
    }
};

REGISTER_MODAL(ModalDebugErrors);

}  // namespace Zd::Debug
