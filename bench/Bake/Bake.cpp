#include "bench/Bake/Bake.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Runtime/Errors.h"
#include "Support/TemporaryFolder.h"
#include "bench/Programs.h"

namespace Bench {
namespace {

// From the sources that the baker was built for, on all of the machine's cores.
void Bake(const std::filesystem::path& output) {
    std::vector<std::string> command = {Program("pirorun-bake"), "--output", output.string()};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    int status = 0;
    const int error =
        ::posix_spawn(&process, command.front().c_str(), &actions, nullptr, Pointers(command).data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0 || ::waitpid(process, &status, 0) != process || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Runtime::Error("The bake into " + output.string() + " has failed.");
    }
}

}  // namespace

Figures MeasureBake() {
    constexpr int rounds = 5;
    const Testing::TemporaryFolder folder;
    const std::filesystem::path output = folder / "assets";
    const double full = Milliseconds([&] { Bake(output); });
    std::vector<double> again(rounds);
    for (double& milliseconds : again) milliseconds = Milliseconds([&] { Bake(output); });
    return {{"bake_full_seconds", full / 1000}, {"bake_unchanged_seconds", Percentile(again, 50) / 1000}};
}

}  // namespace Bench
