#pragma once

// Events that a test has asked for, each waiting for the next answer that would carry it in earnest.

#include "server/Rules/Call.h"

namespace Server {

class QueuedEvents {
public:
    // `payload` overrides keys of the default one; its "on" names another endpoint to carry the event.
    void Queue(const std::string& event, Row payload);

    // Runs the endpoint's rule, and adds the events that wait for its answer.
    void Run(const Endpoint& endpoint, Call& call);

private:
    Table waiting_;
};

}  // namespace Server
