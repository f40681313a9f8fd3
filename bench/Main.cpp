// pirorun-bench: prints the game's figures of speed and memory as `name value` lines. docs/speed.md explains them.

#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "Driver/Host.h"
#include "Driver/Journey.h"
#include "Runtime/Strings.h"
#include "bench/Bake/Bake.h"
#include "bench/StartUp/StartUp.h"

namespace {

using namespace Bench;

// The game plays in a process of its own, and the server in this one.
Figures Play(const std::string& name, int metres) {
    Driver::Host host({.lines = Driver::ReadScript(Runtime::ProgramRoot() / "bench-journeys" / (name + ".journey")),
                       .shotsFolder = Runtime::ProgramRoot() / "shots/bench",
                       .width = windowWidth,
                       .height = windowHeight,
                       .variables = {{"metres", std::to_string(metres)}}});
    if (!host.Run()) throw Runtime::Error("The journey \"" + name + "\" has failed.");
    Figures figures;
    for (const auto& [variable, value] : host.Remembered()) {
        // Only names with an underscore are figures. The variable "metres" and others without one
        // are left out, and are not read as numbers.
        if (Runtime::Contains(variable, "_")) figures[variable] = std::stod(value);
    }
    return figures;
}

// A part is a journey, the start-up or the bake.
struct Part {
    std::string name;
    // Asking for one of these runs each part that lists it: peak_rss_mib starts both startup and
    // tour.
    std::vector<std::string> neededFor;
};

// Parts run in this order. A name other than startup and bake is also the name of a journey's
// file, so the two must agree.
const std::vector<Part> parts = {
    {"startup", {"startup_to_bare_ratio", "peak_rss_mib"}},
    {"logic", {"logic_realtime_ratio", "plain_frame_allocations", "objects_made_outside_pools"}},
    {"frames", {"frame_to_floor_ratio", "frame_p99_to_mean", "draw_calls_max"}},
    {"tour", {"peak_rss_mib", "draw_calls_max"}},
    {"trips", {"rss_growth_percent"}},
    {"bake", {"bake_full_seconds", "bake_unchanged_seconds"}},
};

bool Answers(const Part& part, const std::string& name) {
    return name == part.name || std::ranges::count(part.neededFor, name) > 0;
}

// CLI11 takes an empty text as approval, and any other as the message of the error.
std::string CheckName(const std::string& name) {
    const bool known = std::ranges::any_of(parts, [&](const Part& part) { return Answers(part, name); });
    return known ? "" : name + " is neither a part nor a figure with a target.";
}

Figures Derive(const Figures& from) {
    Figures derived;
    if (from.contains("draw_calls_run") && from.contains("draw_calls_home")) {
        // Made only when both the run and the home screen were measured, so asking for one journey
        // alone may leave it out. The list's figure must come along with the home screen's, or
        // `at` throws.
        derived["draw_calls_max"] =
            std::max({from.at("draw_calls_run"), from.at("draw_calls_home"), from.at("draw_calls_list")});
    }
    if (from.contains("rss_trip_5_mib")) {
        // With 200 MiB after trip 5 and 210 after trip 50, the growth is 5 percent.
        derived["rss_growth_percent"] = 100 * (from.at("rss_trip_50_mib") / from.at("rss_trip_5_mib") - 1);
    }
    return derived;
}

// Six significant digits at most, so 1234567 comes out as 1.23457e+06. Each line is flushed, so
// figures show while later parts still run.
void Print(const Figures& figures) {
    for (const auto& [name, value] : figures) std::cout << fmt::format("{} {:g}", name, value) << std::endl;
}

}  // namespace

int main(int argc, char** argv) try {
    // Looked at before CLI11 parses, because the option is not declared there and would be
    // refused.
    if (argc == 2 && argv[1] == std::string_view("--game-process")) return Driver::Journey().Run() ? 0 : 1;

    std::vector<std::string> asked;
    int metres = 5000;
    CLI::App commandLine("Measures the speed and the memory of Pirorun Dash.");
    commandLine
        .add_option("names", asked, "Figures, or parts: startup, logic, frames, tour, trips, bake (default: all)")
        ->check(CheckName);
    commandLine.add_option("--metres", metres, "A shorter run, for a quick look")->check(CLI::Range(50, 5000));
    CLI11_PARSE(commandLine, argc, argv);

    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    double load = 0;
    // Read before the parts start, as their own work would raise the load. It is printed only if
    // the system gave the one sample asked for.
    if (::getloadavg(&load, 1) == 1) Print({{"load_average", load}});
    Figures all;
    for (const Part& part : parts) {
        const auto wants = [&](const std::string& name) { return Answers(part, name); };
        // With no names every part runs. A chosen part runs and prints as a whole, even if only
        // one of its figures was asked for.
        if (!asked.empty() && std::ranges::none_of(asked, wants)) continue;
        Figures figures = part.name == "startup" ? MeasureStartUp()
                          : part.name == "bake"  ? MeasureBake()
                                                 : Play(part.name, metres);
        // Printed before the merge, which moves entries out of `figures`. A name that `all`
        // already holds keeps its earlier value there.
        Print(figures);
        all.merge(figures);
    }
    Print(Derive(all));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pirorun-bench: " << error.what() << '\n';
    return 1;
}
