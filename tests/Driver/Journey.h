#pragma once

// One launch of the game under a journey's control, as the commands see it.

#include <filesystem>
#include <functional>
#include <memory>

#include "Driver/Command.h"
#include "Driver/Link.h"
#include "Runtime/Provided.h"
#include "Runtime/Subscription.h"

namespace App {
class Application;
}
namespace Platform {
class Http;
class Window;
}  // namespace Platform

namespace Driver {

// What a line waited for has not come.
struct Overdue : JourneyError {
    using JourneyError::JourneyError;
};

class Journey {
public:
    // Takes up the journey that the host hands to this process.
    Journey();
    ~Journey();

    // Runs lines until the journey or this launch ends, and tells whether they all passed.
    bool Run();
    // Runs one line, for commands that are made of others.
    void Do(const std::string& line);

    // Puts the platform and an empty world together, unless that has been done.
    App::Application& PowerOn();
    bool IsOn() const { return application_ != nullptr; }
    // Starts the game at its first scene, or in another way, unless it has been started.
    void Launch();
    void LaunchWith(const std::function<void()>& start);
    // The following lines run in a new process. A killed game gets no chance to tidy up.
    enum class Ending { Quit, Killed };
    void EndLaunch(Ending ending) { ending_ = ending; }
    // Kills it here and now, in the middle of a line.
    void Kill();
    // Runs the next line, which has to end this process as a crash does; the following lines run in a new process.
    void RunCrashingLine();

    // Both launch the game if need be, and throw at the first failure in it that is not allowed.
    void Step(int frames = 1);
    // Steps until the condition holds, which may be at once. After the line's deadline it throws `complaint()`.
    void Await(const std::function<bool()>& condition, const std::function<std::string()>& complaint);

    void Resize(int width, int height);
    // Opened, without a display, when it is first asked for.
    Platform::Window& GetWindow();
    // Draws the screen into a PNG file, which it returns. A plain name goes to the journey's folder of shots.
    std::string Shot(const std::string& name);
    // Only draws it.
    void Draw();

    // For actions that no line names. A failure prints the last of them, even after a crash.
    void Note(const std::string& action) const;
    std::filesystem::path DataFolder() const;

    // Asks the host; Host::Answer knows the kinds.
    std::string Ask(const std::string& kind, const std::string& text = {}) const;

    // The allowed failures and client reports of this launch.
    const std::vector<std::string>& AllowedFailures();

    JourneyState state;
    Shared& shared;
    std::function<void()> afterEachStep;

private:
    void RunLine(std::size_t index);
    void PowerOff();
    void HandBack() const;
    void HoldForRequests();
    void CollectReports();
    void CheckFailures();
    void ShowFailure(const std::exception& error);

    Link link_;
    std::optional<Ending> ending_;
    float deadlineSeconds_ = 0;
    bool launched_ = false;
    bool requestStalled_ = false;
    std::vector<std::string> newFailures_;
    std::vector<std::string> allowedFailures_;
    Runtime::Subscription failureWatch_;
    std::unique_ptr<Platform::Window> window_;
    std::unique_ptr<App::Application> application_;
    std::unique_ptr<Runtime::Provision<Platform::Http>> http_;  // Hides the application's own.
};

}  // namespace Driver
