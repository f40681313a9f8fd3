/*
 * Runs the game in a window, from the command line to the exit status. RunOnDesktop fills the
 * options and hands them to Play, which builds the application, the window and the sound and then
 * runs frames until the window ends. The order of the locals in Play matters, since they are
 * destroyed in reverse. Errors thrown on the way end up in one handler that prints them and
 * returns 1.
 */
#include "App/Desktop/Desktop.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "App/Application.h"
#include "Debug/TestScenes/TestScenes.h"
#include "Platform/FolderLock.h"
#include "Platform/Sound/MixerOutput.h"
#include "Platform/Window/Window.h"

namespace App {
namespace {

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME at /home/me, the result is
// /home/me/.local/share/pirorun/player.
std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data && *data) return std::filesystem::path(data) / "pirorun/player";
    if (home && *home) return std::filesystem::path(home) / ".local/share/pirorun/player";
    throw Runtime::Error("There is no home folder; name a folder for the game's data with --data.");
}

void Play(const Options& options, const std::string& testScene) {
    // Taken before the application opens its files and, as the first local, released after
    // everything else has closed.
    const Platform::FolderLock lock(options.dataFolder);
    // Outlives the world, whose audio sources hold its voices.
    std::optional<Runtime::Provision<Engine::AudioOutput>> sound;
    Application application(options);
    Platform::Window window({.title = "ピロルンダッシュ"});
    const Runtime::Provision<Platform::SystemShell> shell(std::make_unique<Platform::DesktopShell>());
    // The lookup works because the application above provides the device. Its graphics are filled
    // in before a scene is asked for.
    auto& device = Runtime::Provided<Platform::Device>();
    window.DescribeGraphics(device);

    testScene.empty() ? application.Start() : Zd::Debug::OpenTestScene(testScene);
    // A window closed in the first frame ends the game without opening a sound device.
    if (!window.RunFrame()) return;

    // Finding a sound device takes a while, so the logo is shown first.
    const auto& mixer = static_cast<Platform::MixerOutput&>(*sound.emplace(std::make_unique<Platform::MixerOutput>()));
    // Set after the first frame, so code that runs earlier sees the value from before the mixer
    // existed.
    device.hasAudio = mixer.HasDevice();
    while (window.RunFrame()) mixer.SetSilenced(!window.HasFocus());
}

}  // namespace

int RunOnDesktop(const char* program, Zd::Config::BuildSwitches switches, int argc, char** argv) try {
    Options options{.switches = switches};
    CLI::App commandLine("Pirorun Dash, a three-lane running game. ./play starts it together with its server.",
                         program);
    commandLine.add_option("--server", options.serverUrl, "The game server, in place of the one in the settings")
        ->type_name("URL");
    commandLine.add_option("--data", options.dataFolder, "The folder for the player's data")->type_name("DIR");
    std::string testScene;
    // Other builds do not know the option and reject it as an error, so their testScene stays
    // empty.
    if (switches.isDebugApp) {
        commandLine.add_option("--scene", testScene, "An endpoint's test scene or a sample, in place of the game")
            ->type_name("NAME")
            ->check(CLI::IsMember(Zd::Debug::TestSceneNames()).description(""));
    }
    commandLine.set_version_flag("--version", std::string(program) + " " + PIRORUN_VERSION);
    // The macro returns from this function by itself for --help, --version and bad arguments;
    // nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    // Looked up after parsing, so a system without a home folder still works when --data is given.
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    Play(options, testScene);
    return 0;
} catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 1;
}

}  // namespace App
