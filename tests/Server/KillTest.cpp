// The real server program, killed again and again while a player buys and pulls.

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "Corvane/Cipher/Base64.h"
#include "Runtime/Random.h"
#include "Runtime/Strings.h"
#include "Server/ServerTest.h"

namespace Server::Tests {
namespace {

using namespace std::chrono;

// Runs the server as a child process for as long as the object lives. The constructor returns once
// the first line of output, which holds the address, has been read.
class ServerProgram {
public:
    explicit ServerProgram(std::string folder) {
        int output[2];
        // Close-on-exec keeps both pipe ends out of the child, except for the copy made as its
        // standard output. If the child dies early, the read below therefore ends instead of
        // hanging.
        if (::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("There is no pipe.");
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::string program = Runtime::ProgramRoot() / "bin/pirorun-server", port = "--port=0";
        folder.insert(0, "--data=");
        char* const arguments[] = {program.data(), port.data(), folder.data(), nullptr};
        const int error = ::posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments, environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        for (char next = 0; ::read(output[0], &next, 1) == 1 && next != '\n';) greeting_ += next;
        ::close(output[0]);
        // Thrown only after the pipe is closed. The destructor does not run for a constructor that
        // throws, so no signal goes to a process_ that names no child.
        if (error != 0) throw std::runtime_error("The server program does not start.");
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;
    // Until waitpid reaps the child its pid cannot be reused, so a second Kill after the test's
    // own is harmless.
    ~ServerProgram() {
        Kill();
        ::waitpid(process_, nullptr, 0);
    }

    void Kill() const { ::kill(process_, SIGKILL); }
    std::string Url() const { return Runtime::Replace(greeting_, "listening on ", ""); }

private:
    pid_t process_ = 0;
    std::string greeting_;
};

class ServerKill : public ServerTest {
protected:
    std::string Url() const override { return program->Url(); }

    // Even steps buy 50 balls, and odd ones spend them on a pull.
    Said Step(int number, int retry) {
        if (number % 2 == 1) return Send("gacha_pull", {{"gacha_id", 2}, {"consume_type", "single"}}, retry);
        // The step number makes the transaction id, so a retry sends the same receipt and a new
        // step a new one.
        const std::string receipt = fmt::format(R"({{"productId":"pirorun.ball.50","transactionId":"t{}"}})", number);
        const Runtime::Bytes bytes(receipt.begin(), receipt.end());
        return Send("payment_google_play", {{"payload", Corvane::Conversion::ToBase64(bytes)}}, retry);
    }

    // ASSERT only leaves this function, which is why the kill loop asks HasFailure.
    static void ExpectDoneOnce(const Said& said, int number) {
        ASSERT_EQ(said.status, 200);
        ASSERT_FALSE(said.IsRefused()) << "step " << number;
        ASSERT_EQ(said.Rows("users")[0].at("ball"), number % 2 == 0 ? 1050 : 1000) << "step " << number;
    }

    std::optional<ServerProgram> program;
};

TEST_F(ServerKill, LosesNothingThatWasAnsweredAndRepeatsNothingThatWasNot) {
    const char* asked = std::getenv("PIRORUN_KILLS");
    const int kills = asked ? Runtime::ParseInt(asked) : 30;
    Do("set ball_free 1000");
    // Do needs the server in this process, so the balance is set first. The server then lets go of
    // the folder before the program opens it.
    server.reset();
    program.emplace(folder.Path());

    Runtime::Random random(1);
    int step = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // The retry of the step that the last kill cut short, and one more to learn how long a step takes.
        ExpectDoneOnce(Step(step, 1), step);
        const auto start = steady_clock::now();
        ++step;
        ExpectDoneOnce(Step(step, 0), step);
        // If a step takes 4 ms, the kill falls 0 to 12 ms later, at a varying point within the
        // next few steps.
        const auto delay = (steady_clock::now() - start) * random.Range(0.F, 3.F);

        std::jthread killer([&] {
            std::this_thread::sleep_for(delay);
            program->Kill();
        });
        // Status 0 means the kill cut the request short. The step then keeps that number, and the
        // next round retries it.
        for (Said said; (said = Step(++step, 0)).status != 0;) ExpectDoneOnce(said, step);
        // The thread uses program, so it must end before emplace replaces it.
        killer.join();
        program.emplace(folder.Path());
    }

    // A lost purchase and a lost pull would cancel out in the balance.
    ExpectDoneOnce(Step(step, 1), step);
    // Steps count from 0 and even ones buy: step 5 means purchases 0, 2 and 4, so 3 * 160.
    EXPECT_EQ(Login().Rows("users")[0].at("total_paid_this_month"), (step / 2 + 1) * 160);
}

}  // namespace
}  // namespace Server::Tests
