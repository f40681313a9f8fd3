#pragma once

// What stands behind the port: the game and its files, with the faults, queued events and records that tests put
// round them. It is used by one thread at a time.

#include "server/Control/Faults.h"
#include "server/Control/QueuedEvents.h"
#include "server/Rules/Game.h"

namespace Server {

class Backend {
public:
    explicit Backend(const Options& options);

    HttpResponse Respond(const HttpRequest& request);

    Game game;
    Faults faults;
    QueuedEvents events;
    std::vector<SeenRequest> requests;
    std::vector<ClientReport> reports;
    Number currentPlayerId = 0;  // The player last created or heard from.

private:
    std::optional<Row> Decode(const HttpRequest& request) const;
    void Note(const HttpRequest& request, const Row& fields);
    HttpResponse ServeApi(const HttpRequest& request, const std::optional<Row>& fields);

    std::filesystem::path assets_;
    Framing framing_;
    bool records_;
};

}  // namespace Server
