/*
 * Runs a journey as a chain of game processes and answers their questions over a socket. Run
 * starts launches until the lines are used up or one fails; each launch receives the journey's
 * state as its first message and hands it back near its end, and that copy decides where the next
 * launch goes on. The server, the shared memory and the temporary folder belong to the host, so
 * they outlive a single game process. When a line names a next tour, all of these are set back to
 * a fresh start.
 */
#include "Driver/Host.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "Driver/ContactSheet.h"
#include "Runtime/Files.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

// The new memory has no size until ftruncate gives it one, and Link::Map needs the whole of Shared
// to be there.
int MakeSharedMemory() {
    const int memory = ::memfd_create("journey", MFD_CLOEXEC);
    if (memory < 0 || ::ftruncate(memory, sizeof(Shared)) != 0) throw JourneyError(std::strerror(errno));
    return memory;
}

// Hands the socket to a new game process.
pid_t SpawnGame(int socket, int memory) {
    // Both descriptors close on exec, but their copies made by dup2 do not, so the game keeps just
    // the two numbers that Link names. The host closes its own copy of the game's socket
    // afterwards; with that open, Receive would never see the game's end.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, socket, Link::socketNumber);
    ::posix_spawn_file_actions_adddup2(&actions, memory, Link::memoryNumber);
    std::string program = "pirorun-drive", flag = "--game-process";
    char* const arguments[] = {program.data(), flag.data(), nullptr};
    pid_t process = 0;
    const int error = ::posix_spawn(&process, "/proc/self/exe", &actions, nullptr, arguments, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(socket);
    if (error != 0) throw JourneyError(std::strerror(error));
    return process;
}

}  // namespace

// The placement new writes the starting clock and flags into the mapping. It happens once, here; a
// game maps the same memory and takes the values as they are.
Host::Host(JourneyState state)
    : start_(std::move(state)), state_(start_), memory_(MakeSharedMemory()), shared_(*new(&Link::Map(memory_)) Shared) {
    state_.folder = folder_.Path();
}

bool Host::Run() {
    bool passed = true;
    while (passed && state_.nextLine < state_.lines.size()) {
        passed = RunOneLaunch();
        if (!state_.nextTour.empty()) StartNextTour();
    }
    SumUpShots();
    return passed;
}

// The shots are summed up while the old state still lists them, and the server is gone before its
// data folder is deleted. The next server starts a new list of reports, so the count of those seen
// goes back to 0.
void Host::StartNextTour() {
    SumUpShots();
    server_.reset();
    reportsSeen_ = 0;
    shared_.microseconds = Shared().microseconds.load();
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) std::filesystem::remove_all(entry);

    // Variables, allowed failures, shots and the rest return to what the journey began with. Only
    // the folder and the place in the script are carried over; without nextLine the first line
    // would run again.
    const JourneyState last = std::exchange(state_, start_);
    state_.folder = last.folder;
    state_.nextLine = last.nextLine;
    state_.shotsFolder = std::filesystem::path(start_.shotsFolder) / last.nextTour;
}

void Host::SumUpShots() const {
    if (state_.shots.empty()) return;
    const std::vector screens(state_.screensShot.begin(), state_.screensShot.end());
    Runtime::SaveFile(std::filesystem::path(state_.shotsFolder) / screensFile, Runtime::Join("\n", screens) + "\n");
    for (const std::string& sheet : WriteContactSheets(state_.shots, state_.shotsFolder)) {
        std::cout << "sheet " << sheet << std::endl;
    }
}

// Serves one game process until its end of the socket closes, then judges how it ended.
bool Host::RunOneLaunch() {
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) throw JourneyError(std::strerror(errno));
    const Link link(sockets[0]);
    const pid_t game = SpawnGame(sockets[1], memory_);
    link.Send({"state", state_.Serialize()});

    bool handedBack = false;
    while (const std::optional<Message> question = link.Receive()) {
        // Holds only if the state was the last thing sent; a later question clears it again.
        handedBack = question->kind == "state";
        try {
            link.Send({"answer", Answer(*question)});
        } catch (const std::exception& error) {
            // Journey::Ask throws this in the game, so a failed server command fails the line and
            // leaves the host running.
            link.Send({"error", error.what()});
        }
    }

    int status = 0;
    ::waitpid(game, &status, 0);
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // A sanitizer may end a crashed process with a status of its own rather than the signal.
    const bool hasCrashed = shared_.isCrashExpected.exchange(false) && status != 0;
    // A launch passes if it crashed as announced, or if it handed its state back last and then
    // exited with 0 or was killed. A failed journey also hands its state back, but exits with 1.
    if (hasCrashed || (handedBack && (status == 0 || wasKilled))) return true;
    ShowFailure(status);
    return false;
}

void Host::Note(const std::string& action) {
    constexpr std::size_t actionsKept = 40;
    lastActions_.push_back(action);
    if (lastActions_.size() > actionsKept) lastActions_.pop_front();
}

void Host::ShowFailure(int status) const {
    if (!lastActions_.empty()) std::cout << "The last actions, with --seed " << state_.seed << ":\n";
    for (const std::string& action : lastActions_) std::cout << "  " << action << '\n';
    // The game writes runningLine before it runs a line, so the place is known even if the process
    // died without a word.
    const Line& line = state_.lines.at(shared_.runningLine);
    std::cout << "FAILED at " << line.place << ": " << line.text << std::endl;
    if (WIFSIGNALED(status)) std::cout << "The game ended: " << ::strsignal(WTERMSIG(status)) << std::endl;
}

// Each question gets an answer, if only an empty one, because the game waits for it.
std::string Host::Answer(const Message& question) {
    const auto& [kind, text] = question;
    if (kind == "url") return state_.serverUrl.empty() ? GetServer().Url() : state_.serverUrl;
    if (kind == "command") return GetServer().Command(text);
    if (kind == "reports") return NewReports();
    if (kind == "note") Note(text);
    if (kind == "state") state_ = JourneyState::Parse(text);
    return {};
}

// Returns only the reports that came since the last call, each closed by a null character, at
// which Journey::CollectReports splits them. With no local server there are none.
std::string Host::NewReports() {
    if (!server_) return {};
    const std::vector<Server::ClientReport> reports = server_->Reports();
    std::string text;
    for (; reportsSeen_ < reports.size(); ++reportsSeen_) {
        const Server::ClientReport& report = reports[reportsSeen_];
        text += "client report: " + report.category + ": " + report.title + ": " + report.message + '\0';
    }
    return text;
}

Server::LocalServer& Host::GetServer() {
    if (server_) return *server_;
    if (!state_.serverUrl.empty()) throw JourneyError("A server given with --server cannot be steered.");
    // The server reads the same shared clock as the game, cut to whole seconds, so time passes for
    // both alike.
    return server_.emplace(Server::Options{.dataFolder = folder_ / "server",
                                           .assetsFolder = Runtime::ProgramRoot() / "assets",
                                           .settingsFile = Runtime::ProgramRoot() / "config/settings.json",
                                           .develop = true,
                                           .clock = [this] { return shared_.microseconds / 1'000'000; },
                                           .seed = state_.seed});
}

}  // namespace Driver
