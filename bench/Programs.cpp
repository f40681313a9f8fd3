/*
 * Starts a program with posix_spawn and waits for its end; a failed start, a death by signal and a
 * nonzero exit code all come back as false.
 */
#include "bench/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {

bool Run(std::vector<std::string> command, const std::filesystem::path& output, char** environment) {
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t process = 0;
    int status = 0;
    const int error =
        ::posix_spawn(&process, command.front().c_str(), &actions, nullptr, Pointers(command).data(), environment);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 && ::waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Bench
