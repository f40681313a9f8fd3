// pirorun-drive: plays the game from a script, with no display. docs/journeys.md describes the scripts.

#include <iostream>

#include <CLI/CLI.hpp>

#include "Driver/Host.h"
#include "Driver/Journey.h"

namespace {

using namespace Driver;

// Leaves by throwing CLI::Success, which CLI11_PARSE turns into exit status 0. It is triggered
// during parsing, before the check for the required file, so the list can be had without naming a
// journey.
void ListCommands() {
    std::cout << "Commands (and include FILE, tours FOLDER, repeat COUNT ... end):\n";
    Command::List(std::cout);
    std::cout << "Conditions, for expect:\n";
    Condition::List(std::cout);
    std::cout << "Values, for expect, remember and print:\n";
    Value::List(std::cout);
    throw CLI::Success();
}

}  // namespace

int main(int argc, char** argv) try {
    // This comes before the options are parsed, as they know nothing of the flag with which the
    // host starts this same program. The host reads the status: 1 marks a failed launch.
    if (argc == 2 && argv[1] == std::string_view("--game-process")) return Journey().Run() ? 0 : 1;

    std::filesystem::path file;
    JourneyState state;
    std::vector<int> size;
    CLI::App commandLine("Plays Pirorun Dash from a journey, with no display.");
    commandLine.add_option("file", file, "The journey, or - for standard input")->required();
    commandLine.add_option("--server", state.serverUrl, "A running server, in place of a fresh local one");
    commandLine.add_option("--shots", state.shotsFolder,
                           "The folder for screenshots (default: shots/NAME beside bin/)");
    // The delimiter splits 1280x720 into the two numbers that must be given, both above zero.
    commandLine.add_option("--size", size, "The window, as 1280x720; it is added to the default folder's name")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--seed", state.seed, "Of the game's and the server's random numbers");
    commandLine.add_flag("-v,--echo", state.echo, "Print each line with the time since the launch");
    commandLine.add_flag_callback("--commands", ListCommands, "List what a journey can say")->trigger_on_parse();
    CLI11_PARSE(commandLine, argc, argv);

    state.lines = ReadScript(file);
    // The default folder takes the script's name without its extension, so journeys/menu.txt gives
    // menu.
    std::string name = file == "-" ? "input" : file.stem();
    if (!size.empty()) {
        state.width = size[0];
        state.height = size[1];
        // Runs in different sizes get folders of their own, such as menu-1280x720, and do not
        // overwrite each other's shots.
        name += "-" + std::to_string(state.width) + "x" + std::to_string(state.height);
    }
    if (state.shotsFolder.empty()) state.shotsFolder = Runtime::ProgramRoot() / "shots" / name;
    return Host(std::move(state)).Run() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "pirorun-drive: " << error.what() << '\n';
    return 1;
}
