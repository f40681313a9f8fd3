#pragma once

// The one place where the platform is put together: the device services, and the world that runs on them. Both mains,
// the journey driver and the benchmarks make one. The window and the sound output are not part of it; see
// Desktop/.

#include <filesystem>

#include "Config/BuildSwitches.h"
#include "Config/Settings.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/World.h"
#include "Platform/Ads/Ads.h"
#include "Platform/Bundles/Bundles.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Cloud/CrashReporter.h"
#include "Platform/Device.h"
#include "Platform/Http/CurlHttp.h"
#include "Platform/Journal.h"
#include "Platform/Notifications.h"
#include "Platform/Preferences.h"
#include "Platform/ShareSheet.h"
#include "Platform/Store/Store.h"
#include "Platform/SystemShell.h"
#include "Runtime/Provided.h"

namespace App {

struct Options {
    // All that the game saves lies under it.
    std::filesystem::path dataFolder;
    // Empty for that of the settings.
    std::string serverUrl;
    Zd::Config::BuildSwitches switches;
    Platform::CurlHttp::Reach reach = Platform::CurlHttp::Reach::Anywhere;
};

class Application {
public:
    // Throws if a setting is bad, the assets are missing or nothing can be saved.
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
    Provision<Platform::Journal> journal_;
    Provision<Platform::CrashReporter> crashReporter_;
    Provision<Platform::Cloud> cloud_;
    Provision<Platform::Notifications> notifications_;
    Provision<Platform::ShareSheet> shareSheet_;
    Provision<Platform::Ads> ads_;
    Provision<Platform::Store> store_;

    // Last, so that every object and task ends while the services are still there.
    Engine::World world_;
};

}  // namespace App
