// pirorun-drive: plays the game from a script, with no display. docs/journeys.md describes the scripts.

#include <iostream>

#include <CLI/CLI.hpp>

#include "Driver/Host.h"
#include "Driver/Journey.h"

namespace {

using namespace Driver;

void ListCommands() {
    std::cout << "Commands (and include FILE, repeat COUNT ... end):\n";
    Command::List(std::cout);
    std::cout << "Conditions, for expect:\n";
    Condition::List(std::cout);
    std::cout << "Values, for expect, remember and print:\n";
    Value::List(std::cout);
    throw CLI::Success();
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc == 2 && argv[1] == std::string_view("--game-process")) return Journey().Run() ? 0 : 1;

    std::filesystem::path file;
    JourneyState state;
    CLI::App commandLine("Plays Pirorun Dash from a journey, with no display.");
    commandLine.add_option("file", file, "The journey, or - for standard input")->required();
    commandLine.add_option("--server", state.serverUrl, "A running server, in place of a fresh local one");
    commandLine.add_option("--shots", state.shotsFolder,
                           "The folder for screenshots (default: shots/NAME beside bin/)");
    commandLine.add_option("--seed", state.seed, "Of the game's and the server's random numbers");
    commandLine.add_flag("-v,--echo", state.echo, "Print each line with the time since the launch");
    commandLine.add_flag_callback("--commands", ListCommands, "List what a journey can say")->trigger_on_parse();
    CLI11_PARSE(commandLine, argc, argv);

    state.lines = ReadScript(file);
    if (state.shotsFolder.empty())
        state.shotsFolder = Runtime::ProgramRoot() / "shots" / (file == "-" ? "input" : file.stem());
    return Host(std::move(state)).Run() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "pirorun-drive: " << error.what() << '\n';
    return 1;
}
