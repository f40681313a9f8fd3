#pragma once

// The local game server as a program or a test holds it: started and stopped on a loopback port, and steered from
// outside its rules by one-line commands. docs/server.md lists the commands.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

struct Options {
    std::filesystem::path dataFolder;     // Holds the database and reports.log; made when missing.
    std::filesystem::path assetsFolder;   // Holds catalogue/, web/ and bundles/.
    std::filesystem::path settingsFile;   // Holds cipher_table and cipher_level.
    int port = 0;                         // 0 picks a free one.
    bool develop = false;                 // Serves the develop endpoints and heeds the override fields.
    bool record = true;                   // Keeps what Requests() and Reports() return.
    std::function<std::int64_t()> clock;  // Unix seconds, asked on the server's threads. Empty: the system's clock.
    std::optional<std::uint64_t> seed;    // Of the lotteries. Tokens and transfer codes never come from it.
};

struct Identity {
    std::int64_t playerId = 0;
    std::string token;
};

struct SeenRequest {
    std::string path;                           // Without the leading slash or the query: "api/top".
    int retry = 0;                              // From the query.
    std::map<std::string, std::string> fields;  // Of the body, as text, without its secrets.
};

struct ClientReport {
    std::string category;
    std::string title;
    std::string message;
};

class LocalServer {
public:
    // Loads the catalogue, opens the database and starts listening.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    // While stopped, connections are refused. Starting again takes the same port.
    void Stop();
    void Start();

    // "http://127.0.0.1:PORT"
    std::string Url() const;

    // Registers an adult who has already seen today's announcements. `details` are those of the `player` command.
    Identity CreatePlayer(std::string_view details = {});

    // Runs a command such as "give medal 5000", "event login-bonus", "fail status=503 times=5" or "get level", and
    // returns what it reads, if anything. It acts on the player last created or heard from. A bad command throws.
    std::string Command(std::string_view line);

    // API calls, pages and downloads in the order of their arrival.
    std::vector<SeenRequest> Requests() const;
    std::vector<ClientReport> Reports() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Server
