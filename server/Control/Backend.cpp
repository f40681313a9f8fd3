/*
 * Answers one request at a time: the body is decoded and noted, then a fault may answer in the
 * game's place, and otherwise the API or the files do. A fault that did not answer may still spoil
 * the finished response. A body that cannot be read is noted without fields, and is refused only
 * in ServeApi.
 */
#include "server/Control/Backend.h"

#include "server/Http/Pages.h"
#include "server/Wire/Packing.h"

namespace Server {
namespace {

constexpr std::string_view apiPrefix = "api/";

// Init alone is a GET, with the versions in its path.
const Endpoint* EndpointOf(const HttpRequest& request) {
    // The path must begin with the prefix, which Respond has checked. A GET of "api/init/1/2"
    // finds init, and any other GET finds nothing.
    const std::string name = request.path.substr(apiPrefix.size());
    if (request.isPost) return Endpoints::Find(name);
    return name.starts_with("init/") ? Endpoints::Find("init") : nullptr;
}

}  // namespace

Backend::Backend(const Options& options)
    : game(options),
      assets_(options.assetsFolder),
      framing_(Framing::FromSettings(options.settingsFile)),
      records_(options.record) {}

HttpResponse Backend::Respond(const HttpRequest& request) {
    const auto fields = Decode(request);
    if (records_) Note(request, fields.value_or(Row()));
    const auto fault = faults.Take(request.path);
    // The game is not asked in this case, so the request does not change its state.
    if (auto instead = fault ? fault->Instead() : std::nullopt) return *instead;

    const bool isApi = request.path.starts_with(apiPrefix);
    HttpResponse response = isApi ? ServeApi(request, fields) : ServeFile(assets_, game.CurrentCatalogue(), request);
    // Only answers of the API are framed, so a fault gets no framing for a file.
    if (fault) fault->Spoil(response, isApi ? &framing_ : nullptr);
    return response;
}

// Empty means that the body could not be unframed or unpacked. A GET gives a row without fields
// instead, so the two can be told apart.
std::optional<Row> Backend::Decode(const HttpRequest& request) const {
    try {
        return request.isPost ? UnpackRequest(framing_.Unframe(request.body, maxRequestBytes)) : Row();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Backend::Note(const HttpRequest& request, const Row& fields) {
    SeenRequest& seen = requests.emplace_back(request.path, request.retry);
    for (const auto& [key, value] : fields.Columns()) {
        // Tokens and the password for changing devices stay out of the records.
        if (!key.ends_with("token") && key != "device_change_pw") seen.fields[key] = ToText(value);
    }
    if (request.path == "api/client_report") {
        reports.push_back({fields.Text("category"), fields.Text("title"), fields.Text("message")});
    }
}

HttpResponse Backend::ServeApi(const HttpRequest& request, const std::optional<Row>& fields) {
    const Endpoint* endpoint = EndpointOf(request);
    // An unknown endpoint is a 404 even if its body is unreadable too.
    if (!endpoint) return {.status = 404};
    if (!fields) return {.status = 400};
    const auto rule = [&](Call& call) {
        events.Run(*endpoint, call);
        currentPlayerId = call.Account().Int("playerid", currentPlayerId);
    };
    const Reply reply = game.Serve(*endpoint, rule, *fields, request.retry != 0);
    // Other statuses go out without a body, so the reply's content is dropped.
    if (reply.status != 200) return {.status = reply.status};
    return {.body = framing_.Frame(reply.content), .delivery = reply.stalls ? Delivery::Stalled : Delivery::Whole};
}

}  // namespace Server
