#pragma once

// The road that every request takes: one transaction round replay, identity, upkeep, the endpoint's rule and the
// choice of tables to send. It knows nothing of HTTP, and serves one request at a time.

#include "server/LocalServer.h"
#include "server/Rules/Call.h"

namespace Server {

struct Reply {
    int status = 200;
    bool stalls = false;
    std::string content;  // MessagePack.
};

class Game {
public:
    explicit Game(const Options& options);

    // `rule` is run in the endpoint's name: its own, or a wrapper round that.
    Reply Serve(const Endpoint& endpoint, const Rule& rule, const Row& request, bool isRetry);

    // Runs a rule from outside, with no check of identity. Player 0 is nobody.
    void RunAs(Number playerId, const Rule& rule);

    Stamp Now() const;
    void AdvanceClock(Number seconds) { clockOffset_ += seconds; }
    Catalogue& CurrentCatalogue();

private:
    Call Begin(const Row& request);
    std::string Run(Call& call, const Endpoint& endpoint, const Rule& rule);

    bool develop_;
    std::function<Number()> clock_;
    Number clockOffset_ = 0;
    std::mt19937_64 random_;
    Catalogue catalogue_;
    Store store_;
};

}  // namespace Server
