/*
 * Starts programs with the probe preloaded, and takes the time from just before the launch to the
 * moment that the probe prints. The two processes can be compared because they read the same
 * clock. Game and bare window take turns, so a change in the machine's load touches both.
 */
#include "bench/StartUp/StartUp.h"

#include <unistd.h>

#include "Runtime/Errors.h"
#include "Support/TemporaryFolder.h"
#include "bench/Programs.h"

namespace Bench {
namespace {

struct Launch {
    double milliseconds = 0;
    double mebibytes = 0;
};

Launch Probe(std::vector<std::string> command, std::vector<std::string> environment = {}) {
    environment.push_back("LD_PRELOAD=" + Program("first-picture-probe.so"));
    environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    // The inherited entries come last, because glibc's getenv takes the first of two with the same
    // name.
    for (char** inherited = environ; *inherited; ++inherited) environment.emplace_back(*inherited);

    const Testing::TemporaryFolder folder;
    const std::filesystem::path output = folder / "output";
    const double start = NowMilliseconds();
    // The result is not looked at: a program that failed to start leaves no numbers, and the
    // reading below throws.
    Run(command, output, Pointers(environment).data());

    double end = 0, mebibytes = 0;
    if (!(std::ifstream(output) >> end >> mebibytes)) throw Runtime::Error(command.front() + " showed no picture.");
    return {end - start, mebibytes};
}

}  // namespace

Figures MeasureStartUp() {
    constexpr int rounds = 11;
    // One folder for all rounds, so only the first start of the game finds it empty. The median
    // keeps that round from counting for much.
    const Testing::TemporaryFolder data;
    std::vector<double> game, bare, bareMemory;
    for (int i = 0; i < rounds; ++i) {
        const Launch yardstick = Probe({Program("bare-window")});
        bare.push_back(yardstick.milliseconds);
        bareMemory.push_back(yardstick.mebibytes);
        game.push_back(Probe({Program("pirorun"), "--data", data.Path()}, {"PROBE_AWAITS_DRAWING=1"}).milliseconds);
    }
    return {{"startup_ms", Percentile(game, 50)},
            {"startup_bare_ms", Percentile(bare, 50)},
            {"startup_to_bare_ratio", Percentile(game, 50) / Percentile(bare, 50)},
            {"bare_rss_mib", Percentile(bareMemory, 50)}};
}

}  // namespace Bench
