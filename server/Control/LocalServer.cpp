/*
 * Puts a Backend behind a listener on the local machine and lets the owner steer it by commands.
 * Once built, the backend is reached only under the mutex, by the listener's handler as well as by
 * the methods here. Stop ends just the listener; players, records and port number remain for the
 * next Start.
 */
#include "server/LocalServer.h"

#include <mutex>

#include <fmt/format.h>

#include "server/Control/Commands.h"

namespace Server {

struct LocalServer::Parts {
    explicit Parts(const Options& options) : backend(options), port(options.port) {}

    std::mutex mutex;  // Over the backend.
    Backend backend;
    int port;
    // Declared last and so destroyed first, before the backend and the mutex that its handler
    // uses.
    std::optional<Listener> listener;
};

LocalServer::LocalServer(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    Start();
}

LocalServer::~LocalServer() = default;

void LocalServer::Start() {
    if (parts_->listener) return;
    // The handler keeps a plain pointer to the parts, which stay at one heap address for as long
    // as the listener lives.
    parts_->listener.emplace(parts_->port, [parts = parts_.get()](const HttpRequest& request) {
        const std::scoped_lock lock(parts->mutex);
        return parts->backend.Respond(request);
    });
    // Remembers the port the listener reports, so that Url() and a later Start() use the same one.
    parts_->port = parts_->listener->Port();
}

void LocalServer::Stop() {
    parts_->listener.reset();
}

std::string LocalServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", parts_->port);
}

Identity LocalServer::CreatePlayer(std::string_view details) {
    const std::scoped_lock lock(parts_->mutex);
    return Server::CreatePlayer(parts_->backend, CommandLine(details));
}

std::string LocalServer::Command(std::string_view line) {
    // Handled before the lock is taken: a request in progress needs the mutex to finish, and
    // stopping the listener while holding it could wait on that request.
    if (line == "stop" || line == "start") {
        line == "stop" ? Stop() : Start();
        return "";
    }
    const std::scoped_lock lock(parts_->mutex);
    try {
        return RunCommand(parts_->backend, CommandLine(line));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The server command \"{}\" failed: {}", line, error.what()));
    }
}

// The copy is made under the lock, so the caller can read it while further requests come in.
std::vector<SeenRequest> LocalServer::Requests() const {
    const std::scoped_lock lock(parts_->mutex);
    return parts_->backend.requests;
}

std::vector<ClientReport> LocalServer::Reports() const {
    const std::scoped_lock lock(parts_->mutex);
    return parts_->backend.reports;
}

}  // namespace Server
