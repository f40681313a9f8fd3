/*
 * Runs a journey's lines in the game process, on a clock that moves only with the steps. Run takes
 * line after line, Do turns one into a command, and commands reach the game through Launch, Step
 * and Await, which build the application when it is first needed. Failures from the game, the
 * fonts and the server gather in newFailures_, and CheckFailures throws at the first check that
 * finds one not allowed. Whatever the outcome, the state goes back to the host, which starts the
 * next launch from it.
 */
#include "Driver/Journey.h"

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "App/Application.h"
#include "Driver/Rough/Errands.h"
#include "Driver/Rough/SlowHttp.h"
#include "Driver/Tree.h"
#include "Engine/Core/Frame.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Text/Fonts.h"
#include "Platform/Window/Window.h"
#include "Runtime/Clock.h"
#include "Runtime/Failures.h"
#include "Runtime/Files.h"
#include "Runtime/Random.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Engine;

// Of the machine's time. A line that takes longer has hung the game, and the alarm ends it.
constexpr unsigned longestLineSeconds = 280;
// Rounded up, so that a second's worth of steps never falls short of a second: 60 steps would make
// it 16,667.
constexpr std::int64_t microsecondsInAStep = (1'000'000 + Time::stepsPerSecond - 1) / Time::stepsPerSecond;

}  // namespace

// The state must be read before anything else, as the host sends it unasked and the next message
// is taken for an answer.
Journey::Journey() : shared(Link::Map(Link::memoryNumber)), link_(Link::socketNumber) {
    state = JourneyState::Parse(link_.Receive().value().text);
    Clock::SetSource([this] { return DateTime::UnixEpoch().AddMilliseconds(shared.microseconds / 1000); });
    // This handler does nothing because the subscription below gathers the messages, for
    // CheckFailures to sort.
    SetUnobservedHandler([](const Failure&) {});
    failureWatch_ =
        UnobservedFailures().Subscribe([this](const Failure& failure) { newFailures_.push_back(failure.message); });
}

Journey::~Journey() = default;

bool Journey::Run() {
    bool passed = true;
    try {
        while (!ending_ && state.nextLine < state.lines.size()) RunLine(state.nextLine++);
        // A launch that is to be killed skips the shutdown. Otherwise failures during the shutdown
        // still count, as the check comes after it.
        if (ending_ != Ending::Killed) PowerOff();
        CheckFailures();
    } catch (const std::exception& error) {
        ShowFailure(error);
        passed = false;
    }
    // A failed launch hands back and returns false even if it was to be killed, since the host
    // takes SIGKILL after a handed-back state for a pass.
    passed&& ending_ == Ending::Killed ? Kill() : HandBack();
    return passed;
}

void Journey::HandBack() const {
    Ask("state", state.Serialize());
    std::cout.flush();
}

void Journey::Kill() {
    HandBack();
    std::raise(SIGKILL);
}

// The state is handed over before the line runs, with nextLine already past it, because a crash
// leaves no later chance. The next launch then goes on with the line after.
void Journey::RunCrashingLine() {
    if (state.nextLine >= state.lines.size()) throw JourneyError("No line follows.");
    const std::size_t line = state.nextLine++;
    HandBack();
    shared.isCrashExpected = true;
    try {
        RunLine(line);
    } catch (...) {
        // The process will now exit with 1, and with the flag still set the host would take that
        // for the expected crash.
        shared.isCrashExpected = false;
        throw;
    }
    shared.isCrashExpected = false;
    throw JourneyError("The game went on after that line.");
}

void Journey::Note(const std::string& action) const {
    const std::string line = fmt::format("{:7.2f}  {}", Time::Real(), action);
    if (state.echo) std::cout << line << std::endl;
    Ask("note", line);
}

std::filesystem::path Journey::DataFolder() const {
    return std::filesystem::path(state.folder) / "devices" / state.dataName;
}

void Journey::RunLine(std::size_t index) {
    shared.runningLine = index;
    ::alarm(longestLineSeconds);
    if (state.echo) std::cout << fmt::format("{:7.2f}  {}", Time::Real(), state.lines[index].text) << std::endl;
    deadlineSeconds_ = state.patience;
    try {
        Do(state.lines[index].text);
    } catch (const Overdue&) {
        // A line that ran out of time still counts as done if the errand accepts that; otherwise
        // the wait's error goes on to Run.
        if (!Errands::GiveUp(*this)) throw;
    }
    // Asking after each line puts a client report down to the line that was running.
    CollectReports();
    CheckFailures();
}

void Journey::Do(const std::string& line) {
    Words words(line, state.variables);
    // A line without `within` keeps the deadline in force. RunLine sets that to the journey's
    // patience, so a line run by another command inherits the outer one's.
    deadlineSeconds_ = words.TakeTrailing("within").value_or(deadlineSeconds_);
    Command::Run(*this, words);
    words.RequireEnd();
}

App::Application& Journey::PowerOn() {
    if (application_) return *application_;
    Clock::SetTimeZone(state.timeZone);
    // Launches are counted in the state that travels on, so each draws other numbers and a second
    // run repeats them: seed 1 gives 1, then 1001.
    Random::Seed(static_cast<std::uint64_t>(state.seed) + 1000U * static_cast<std::uint64_t>(state.launches++));
    Screen::Resize({state.width, state.height});
    using Zd::Config::BuildSwitches;
    application_ = std::make_unique<App::Application>(
        App::Options{.dataFolder = DataFolder(),
                     .serverUrl = Ask("url"),
                     .switches = state.debug ? BuildSwitches::Debug() : BuildSwitches::Release(),
                     .reach = Platform::CurlHttp::Reach::Loopback});
    http_ = std::make_unique<Provision<Platform::Http>>(std::make_unique<SlowHttp>(SlowHttp::Reach::Loopback));
    return *application_;
}

// The reverse of PowerOn's order: the Http laid over the application's own goes first.
void Journey::PowerOff() {
    http_.reset();
    application_.reset();
}

void Journey::Launch() {
    LaunchWith([this] { application_->Start(); });
}

void Journey::LaunchWith(const std::function<void()>& start) {
    PowerOn();
    // Marked as launched before the start runs, so that a Step inside it does not start the game a
    // second time.
    if (!std::exchange(launched_, true)) start();
}

// Each frame sees the clock already moved on. Failures are checked before the errand may kill the
// process, or the kill would hide them.
void Journey::Step(int frames) {
    Launch();
    for (int i = 0; i < frames; ++i) {
        shared.microseconds += microsecondsInAStep;
        Frame::Step();
        if (afterEachStep) afterEachStep();
        HoldForRequests();
        CheckFailures();
        Errands::KillIfDue(*this);
    }
}

// The clock stands still for a request; one that takes too long is left to the game's own timeout.
void Journey::HoldForRequests() {
    auto& http = dynamic_cast<Platform::CurlHttp&>(Provided<Platform::Http>());
    const int holdMilliseconds = state.stallsExpected ? 1000 : 20'000;
    // The full wait is spent once. While the same stall lasts, later frames wait 0 ms, so the
    // game's clock runs on towards its timeout; once the requests are done, the next one gets the
    // full hold again.
    requestStalled_ = http.IsBusy() && !http.WaitUntilIdle(requestStalled_ ? 0 : holdMilliseconds);
}

void Journey::Await(const std::function<bool()>& condition, const std::function<std::string()>& complaint) {
    Launch();
    // The deadline counts game time in steps, not machine time. The condition is tested before the
    // first step and again after the last, and the complaint is made only then, so it tells the
    // final state.
    for (auto framesLeft = std::lround(deadlineSeconds_ * Time::stepsPerSecond); !condition(); Step()) {
        if (framesLeft-- <= 0) throw Overdue(fmt::format("After {} s: {}", deadlineSeconds_, complaint()));
    }
}

// The old window is dropped and GetWindow opens one in the new size. Before the power is on, the
// size is only kept, and PowerOn applies it.
void Journey::Resize(int width, int height) {
    state.width = width;
    state.height = height;
    window_.reset();
    if (!IsOn()) return;
    Screen::Resize({width, height});
    if (launched_) Step();
}

Platform::Window& Journey::GetWindow() {
    const Platform::WindowOptions options{.pixels = {state.width, state.height}, .offscreen = true};
    if (!window_) window_ = std::make_unique<Platform::Window>(options);
    return *window_;
}

void Journey::Draw() {
    GetWindow().Capture();
}

std::string Journey::Shot(const std::string& name) {
    // "menu" becomes menu.png in the folder of shots; a name with a slash is used as a path of its
    // own.
    const std::filesystem::path file = std::filesystem::path(Contains(name, "/") ? "" : state.shotsFolder) /
                                       (name.ends_with(".png") ? name : name + ".png");
    SaveFile(file, GetWindow().Capture().EncodePng());
    return file;
}

// Strictly one question, one answer. An error on the host's side is thrown here, as if the line
// itself had failed.
std::string Journey::Ask(const std::string& kind, const std::string& text) const {
    link_.Send({kind, text});
    const std::optional<Message> answer = link_.Receive();
    if (!answer) std::_Exit(1);  // The host has been ended.
    if (answer->kind == "error") throw JourneyError(answer->text);
    return answer->text;
}

const std::vector<std::string>& Journey::AllowedFailures() {
    CollectReports();
    CheckFailures();
    return allowedFailures_;
}

void Journey::CollectReports() {
    for (const std::string& report : Split(Ask("reports"), std::string(1, '\0'))) {
        // Each report ends with the separator, so the split leaves an empty piece at the end.
        if (!report.empty()) newFailures_.push_back(report);
    }
}

void Journey::CheckFailures() {
    if (const std::string glyphs = Fonts::TakeMissing(); !glyphs.empty()) {
        newFailures_.push_back("No font has a glyph for: " + glyphs);
    }
    std::vector<std::string> unexpected;
    // The list is emptied before anything is thrown, so a failure is reported once. One that
    // contains any allowed part is kept for AllowedFailures, and all the others go into a single
    // error.
    for (const std::string& failure : std::exchange(newFailures_, {})) {
        const auto allows = [&](const std::string& part) { return Contains(failure, part); };
        (std::ranges::any_of(state.allowedFailures, allows) ? allowedFailures_ : unexpected).push_back(failure);
    }
    if (!unexpected.empty()) throw JourneyError("The game failed: " + Join("\n  ", unexpected));
}

void Journey::ShowFailure(const std::exception& error) {
    if (IsOn()) {
        // Drawing a broken game may fail too. That is caught here, so the error that ended the
        // journey is still printed, last.
        try {
            PrintTree(std::cout);
            const std::string shot = Shot("failure");
            std::cout << "shot " << shot << '\n';
        } catch (const std::exception& further) {
            std::cout << "No screenshot: " << further.what() << '\n';
        }
    }
    std::cout << error.what() << std::endl;
}

}  // namespace Driver
