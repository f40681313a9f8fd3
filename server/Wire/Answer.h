#pragma once

// What an endpoint answers, before it is packed. Empty sections are not sent.

#include <optional>

#include "server/Data/Row.h"

namespace Server {

struct Answer {
    const Tables* masters = nullptr;
    Tables users;
    Table events;  // Each names its kind under "event".
    std::optional<Row> values;

    // For the develop endpoints that provoke transport errors.
    int status = 200;
    bool stalls = false;

    void Announce(const std::string& event, Row payload = {}) {
        payload.Set("event", event);
        events.push_back(std::move(payload));
    }
};

}  // namespace Server
