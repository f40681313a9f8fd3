#include "bench/StartUp/StartUp.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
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
    for (char** inherited = environ; *inherited; ++inherited) environment.emplace_back(*inherited);

    const Testing::TemporaryFolder folder;
    const std::filesystem::path output = folder / "output";
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t process = 0;
    const double start = NowMilliseconds();
    const int error = ::posix_spawn(&process, command.front().c_str(), &actions, nullptr, Pointers(command).data(),
                                    Pointers(environment).data());
    ::posix_spawn_file_actions_destroy(&actions);
    if (error == 0) ::waitpid(process, nullptr, 0);

    double end = 0, mebibytes = 0;
    if (!(std::ifstream(output) >> end >> mebibytes)) throw Runtime::Error(command.front() + " showed no picture.");
    return {end - start, mebibytes};
}

}  // namespace

Figures MeasureStartUp() {
    constexpr int rounds = 11;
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
