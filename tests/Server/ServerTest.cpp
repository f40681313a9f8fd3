/*
 * Starts the server under test and turns calls into real HTTP exchanges. Send merges the player's
 * tokens with the fields, packs them as MessagePack, frames and posts them, and Decode undoes this
 * for the answer. Post and Get give the raw outcome to tests that need broken bodies or plain
 * pages. The fixture keeps the identity, session and data folder, so a server can be replaced
 * between two requests.
 */
#include "Server/ServerTest.h"

#define MSGPACK_NO_BOOST
#include <span>

#include <fmt/format.h>
#include <httplib.h>
#include <msgpack.hpp>

#include "server/Wire/Framing.h"

namespace Server::Tests {
namespace {

std::filesystem::path SettingsFile() {
    return Runtime::ProgramRoot() / "config/settings.json";
}

Json ToJson(const msgpack::object& value) {
    if (value.type == msgpack::type::MAP) {
        Json map = Json::object();
        for (const auto& [key, element] : std::span(value.via.map.ptr, value.via.map.size)) {
            const Json name = ToJson(key);
            // The order is checked while the pairs arrive, since this is where the order on the
            // wire is still known.
            EXPECT_TRUE(name != "event" || map.empty()) << "\"event\" must come first";
            // A key that is no string gets its JSON text behind a "#", so the integer 5 and the
            // string "5" stay apart.
            map[name.is_string() ? name.get<std::string>() : "#" + name.dump()] = ToJson(element);
        }
        return map;
    }
    if (value.type == msgpack::type::ARRAY) {
        Json list = Json::array();
        for (const auto& element : std::span(value.via.array.ptr, value.via.array.size))
            list.push_back(ToJson(element));
        return list;
    }
    if (value.type == msgpack::type::STR) return value.as<std::string>();
    if (value.type == msgpack::type::BOOLEAN) return value.via.boolean;
    // What is left must be an integer. For nil or a float, as throws a type error, which fails the
    // test.
    return value.as<Number>();
}

httplib::Client Client(const std::string& url) {
    httplib::Client client(url);
    // Paths must go out as written, or the tests that send %2f and %00 would ask for something
    // else.
    client.set_url_encode(false);
    client.set_read_timeout(60);
    return client;
}

Raw Outcome(const httplib::Result& result) {
    return result ? Raw{result->status, result->body} : Raw{};
}

Table EventRows(const Json& map) {
    // An answer without events gives an empty table. This also holds for the null map of a failed
    // request, so IsRefused is false for a 404.
    return map.contains("events") ? map.at("events").at("onloads").get<Table>() : Table();
}

}  // namespace

std::vector<std::string> Said::Events() const {
    std::vector<std::string> names;
    for (const Row& event : EventRows(map)) names.push_back(event.Text("event"));
    return names;
}

Row Said::Event(const char* name) const {
    return EventRows(map).Get({{"event", name}});
}

// The player needs a server, and the login needs the player. Url is virtual, but during this
// constructor the base version runs, so a derived fixture still logs in to the local server.
ServerTest::ServerTest() {
    Launch(false);
    identity = server->CreatePlayer();
    Login();
}

void ServerTest::Launch(bool develop) {
    // emplace destroys the old server before it builds the new one, so the two never share the
    // folder.
    server.emplace(Options{.dataFolder = folder.Path(),
                           .assetsFolder = Runtime::ProgramRoot() / "assets",
                           .settingsFile = SettingsFile(),
                           .develop = develop,
                           .clock = [] { return startTime; },
                           .seed = 1});
}

Said ServerTest::Login() {
    Said said = Send("user_login");
    // A login without values keeps the old session.
    if (said.map.contains("values")) session = said.Value("session_token");
    return said;
}

Said ServerTest::Send(const std::string& endpoint, const Row& fields, int retry) {
    Row request{{"playerid", identity.playerId}, {"token", identity.token}};
    if (endpoint != "user_login") request.Set("session_token", session);
    // Set last, so that a test can override the id or tokens.
    request.Set(fields);
    const auto bytes = Json::to_msgpack(request);
    // The zeros behind the map are padding that the server has to accept.
    const std::string padded = std::string(bytes.begin(), bytes.end()) + std::string(40, '\0');
    return Decode(Post("/api/" + endpoint + (retry ? fmt::format("?retry={}", retry) : ""), Framed(padded)));
}

Raw ServerTest::Post(const std::string& path, const std::string& body) {
    return Outcome(Client(Url()).Post(path, body, "application/octet-stream"));
}

Raw ServerTest::Get(const std::string& path) {
    return Outcome(Client(Url()).Get(path));
}

std::string ServerTest::Framed(std::string_view content) {
    return Framing::FromSettings(SettingsFile()).Frame(content);
}

Said ServerTest::Decode(const Raw& raw) {
    Said said{raw.status};
    if (raw.status != 200) return said;
    const std::string content = Framing::FromSettings(SettingsFile()).Unframe(raw.body, 1 << 24);
    const auto handle = msgpack::unpack(content.data(), content.size());
    for (const auto& section : std::span(handle->via.map.ptr, handle->via.map.size)) {
        said.sections.push_back(section.key.as<std::string>());
    }
    said.map = ToJson(handle.get());
    return said;
}

Said ServerTest::FinishRun(Number playId, Row counters) {
    // Set after the test's own counters, so these two win. The counters are a copy, and the
    // caller's row stays as it was.
    counters.Set({{"user_run_play_id", playId}, {"run_end", true}});
    return Send("run_save", counters);
}

}  // namespace Server::Tests
