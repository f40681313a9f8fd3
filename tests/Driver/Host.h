#pragma once

// The process that a journey starts in. It holds the server and the clock, and starts one game process after another.

#include "Driver/Link.h"
#include "Support/TemporaryFolder.h"
#include "server/LocalServer.h"

namespace Driver {

class Host {
public:
    // Without a server's address in the state, it starts the local one when that is first asked for.
    explicit Host(JourneyState state);

    // Tells whether the journey passed.
    bool Run();
    // What the journey has remembered.
    const Variables& Remembered() const { return state_.variables; }

private:
    bool RunOneLaunch();
    void StartNextTour();
    void SumUpShots() const;
    std::string Answer(const Message& question);
    std::string NewReports();
    void Note(const std::string& action);
    void ShowFailure(int status) const;
    Server::LocalServer& GetServer();

    const JourneyState start_;
    JourneyState state_;
    Testing::TemporaryFolder folder_;
    int memory_;
    Shared& shared_;
    std::optional<Server::LocalServer> server_;
    std::size_t reportsSeen_ = 0;
    std::deque<std::string> lastActions_;
};

}  // namespace Driver
