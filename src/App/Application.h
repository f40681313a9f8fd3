#pragma once

// The one place where the platform is put together: the device services, and the world that runs on them. Both mains,
// the journey driver and the benchmarks make one. The window and the sound output are not part of it; see
// Desktop/.

#include <filesystem>

#include "Config/BuildSwitches.h"
#include "Config/Settings.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/World.h"
#include "Platform/Bundles/Bundles.h"
#include "Platform/Device.h"
#include "Platform/Http/Http.h"
#include "Platform/Preferences.h"
#include "Platform/SystemShell.h"
#include "Runtime/Provided.h"

namespace App {

struct Options {
    // All that the game saves lies under it.
    std::filesystem::path dataFolder;
    // Empty for that of the settings.
    std::string serverUrl;
    Zd::Config::BuildSwitches switches;
};

class Application {
public:
    // Throws if a setting is bad or the assets are missing.
    explicit Application(const Options& options);

    // Asks for the first scene, which loads in the next frame.
    void Start();

private:
    template <class Service>
    using Provision = Runtime::Provision<Service>;

    // A new device service is a member here and a line in the constructor. Each may use those above it.
    Provision<Zd::Config::Settings> settings_;
    Provision<Engine::Resources> resources_;
    Provision<Platform::Device> device_;
    Provision<Platform::Preferences> preferences_;
    Provision<Platform::SystemShell> shell_;
    Provision<Platform::Http> http_;
    Provision<Platform::Bundles> bundles_;

    // Last, so that every object and task ends while the services are still there.
    Engine::World world_;
};

}  // namespace App
