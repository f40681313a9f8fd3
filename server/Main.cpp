// pirorun-server: serves the game on a loopback port until it is told to end.

#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Runtime/Files.h"
#include "server/LocalServer.h"

namespace {

void ServeUntilSignalled(const Server::Options& options) {
    // Blocked before any thread starts, so that only sigwait receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // New threads inherit this mask. In a thread without it, SIGTERM would end the process at once
    // and skip the server's destructor.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Server::LocalServer server(options);
    // The flush lets a program reading through a pipe see the address at once, which matters when
    // port 0 left the choice to the system.
    std::cout << "listening on " << server.Url() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto& home = Runtime::ProgramRoot();
    // The parser writes straight into these fields, so what is set here stands as the default for
    // options not given.
    Server::Options options{
        .assetsFolder = home / "assets", .settingsFile = home / "config/settings.json", .port = 8470, .record = false};

    CLI::App app("The local game server of Pirorun Dash");
    app.add_option("--data", options.dataFolder, "Folder for the database and the reports")->required();
    app.add_option("--port", options.port, "Loopback port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_flag("--develop", options.develop, "Serve the develop endpoints");
    // On a parse error or --help, this macro prints the text and returns from main, before any
    // server exists.
    CLI11_PARSE(app, argc, argv);

    ServeUntilSignalled(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pirorun-server: " << error.what() << '\n';
    return 1;
}
