#pragma once

// Transport faults that a test has ordered for requests to come.

#include <optional>
#include <vector>

#include "server/Data/Row.h"
#include "server/Http/Listener.h"
#include "server/Wire/Framing.h"

namespace Server {

struct Fault {
    enum class Kind { Status, Drop, Stall, Lose, Cut, Corrupt, WrongKey };

    Kind kind = Kind::Status;
    int status = 0;
    std::string path;  // A part of the paths it strikes.
    Number skip = 0;   // Such requests to let through first.
    Number times = 1;

    // The response of a fault that strikes before the request is served.
    std::optional<HttpResponse> Instead() const;

    // Spoils the response to a request that was served. `framing` is null for pages and downloads.
    void Spoil(HttpResponse& response, const Framing* framing) const;
};

class Faults {
public:
    // From the arguments of the `fail` command.
    void Order(const std::string& kind, const Row& options);
    void Clear() { ordered_.clear(); }

    std::optional<Fault> Take(const std::string& path);

private:
    std::vector<Fault> ordered_;
};

}  // namespace Server
