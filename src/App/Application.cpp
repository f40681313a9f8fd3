#include "App/Application.h"

#include "Engine/Assets/Package.h"
#include "Platform/Http/CurlHttp.h"
#include "Runtime/Files.h"

namespace App {
namespace {

using std::make_unique;

std::unique_ptr<Zd::Config::Settings> LoadSettings(const Options& options) {
    auto settings = make_unique<Zd::Config::Settings>(Zd::Config::Settings::Load());
    if (!options.serverUrl.empty()) settings->SetServerUrl(options.serverUrl);
    return settings;
}

}  // namespace

Application::Application(const Options& options)
    : settings_(LoadSettings(options)),
      resources_(
          make_unique<Engine::Resources>(Engine::Package::OpenFolder(Runtime::ProgramRoot() / "assets/resources"))),
      device_(make_unique<Platform::Device>(Platform::Device::Detect())),
      preferences_(make_unique<Platform::Preferences>(options.dataFolder / "preferences.json")),
      http_(make_unique<Platform::CurlHttp>()),
      bundles_(make_unique<Platform::Bundles>(options.dataFolder / "bundles")) {
    Zd::Config::buildSwitches = options.switches;
}

void Application::Start() {
    Runtime::Forget(Engine::World::LoadScene("Splash"));
}

}  // namespace App
