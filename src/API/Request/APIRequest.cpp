/*
 * Carries a snapshot of a request through up to five attempts, decodes the answer, and parks the
 * caller for good if the server demands a forced dialog. FetchAnswer sends through
 * APIRequestControler and waits on an error dialog after each failure. Decoding then runs the
 * answer's events, which raise flags on the shared Common::ResponseEvent board. IsForceModal takes
 * those flags, so it has to come after the decoding.
 */
#include "API/Request/APIRequest.h"

#include "API/Request/APIRequestControler.h"
#include "API/Response/APIDataDeserializer.h"
#include "API/Wire/APICompressCryptFilter.h"
#include "Common/ResponseEvent.h"
#include "Config/Constants.h"
#include "Runtime/Provided.h"
#include "Runtime/Strings.h"
#include "Runtime/Wait.h"

namespace Zd::API {
namespace {

using Runtime::Task;

APIDialogs& Dialogs() {
    return Runtime::Provided<APIDialogs>();
}

// A zero is left out: player 7 on the second attempt gives "?playerid=7&retry=1", and player 0 on
// the first gives an empty text.
std::string Query(std::int64_t playerid, int retry) {
    std::vector<std::string> pairs;
    if (playerid != 0) pairs.push_back(Runtime::Format("playerid={0}", playerid));
    if (retry != 0) pairs.push_back(Runtime::Format("retry={0}", retry));
    return pairs.empty() ? "" : "?" + Runtime::Join("&", pairs);
}

// Ends when the player closes the dialog. If the dialog goes any other way, the request is unwound with it.
Task<> ShowError(const APIException& failure) {
    const Runtime::Completion<> closed;
    Dialogs().ShowError(failure.kind, failure.status, [closed] { closed.SetResult(); });
    return closed.GetTask();
}

Task<Runtime::Bytes> FetchAnswer(APIRequest request) {
    for (int retry = 0; retry < APIRequest::retryUpperLimit; ++retry) {
        // Carries the failure out of the handler, because C++ does not allow co_await inside a
        // catch block.
        std::optional<APIException> failure;
        try {
            co_return co_await APIRequestControler::RequestApi(request.MakeWebRequest(retry));
        } catch (const APIException& error) {
            failure = error;
        }
        co_await ShowError(*failure);
        co_await Runtime::NextFrame();
    }
    // Reached after five failures, each of which has shown its own dialog. This one gets an empty
    // callback, and the endless wait keeps the caller from going on without an answer.
    Dialogs().ShowError(APIErrorKind::Reboot, 0, {});
    co_await Runtime::Never{};
    co_return {};
}

// Opens the dialog of the first forced condition on the board. The others stay there for a later answer.
bool IsForceModal() {
    using namespace Common::ResponseEvent;
    // Reading a flag also clears it, so one notice does not open its dialog again after the next
    // answer.
    const auto take = [](bool& flag) { return std::exchange(flag, false); };
    if (take(Maintenance.isMaintenance)) {
        Dialogs().ShowForceReload(Maintenance.maintenanceMessage);
    } else if (take(ForceReload.isForceReload)) {
        Dialogs().ShowForceReload(ForceReload.forceReloadMessage);
    } else if (take(AppUpdate.isForceAppUpdate)) {
        Dialogs().ShowApplicationVersionUp();
    } else if (take(DeviceChangeCompleteLoginInfoDelete.isDeviceChangeCompleteLoginInfoDelete)) {
        Dialogs().ShowDeviceChangeComplete();
    } else if (take(ForceReloadDaily.isForceReloadDaily)) {
        Dialogs().ShowForceReload(ForceReloadDaily.forceReloadMessage);
    } else {
        return false;
    }
    return true;
}

}  // namespace

Platform::HttpRequest APIRequest::MakeWebRequest(int retry) const {
    // Dividing by 1000.0 and not 1000 keeps fractions of a second: 2500 would become 2.5.
    return {.url = Config::API::URL() + endPoint + Query(playerid, retry),
            .body = APICompressCryptFilter::EncodeRequestBody(body),
            .timeoutSeconds = Config::API::TimeoutMilliSeconds / 1000.0};
}

Task<> SendWithRetries(APIRequest request, std::shared_ptr<APIResponse> response) {
    const Runtime::Bytes answer = co_await FetchAnswer(std::move(request));
    // Stands outside the retry loop, so an answer that cannot be decoded throws to the caller and
    // the request, already answered, is not sent again.
    APIDataDeserializer::Initialize(APICompressCryptFilter::DecodeResponseBody(answer), *response);
    if (IsForceModal()) co_await Runtime::Never{};
    co_await Runtime::NextFrame();
}

}  // namespace Zd::API
