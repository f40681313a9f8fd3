/*
 * Builds the services that the game runs on, from the command line's options and the settings, and
 * then asks for the first scene. The services live as long as the Application, which must
 * therefore exist before code looks one up. Most files that they save get their paths from the
 * data folder here.
 */
#include "App/Application.h"

#include "API/Master/ShopTables.h"
#include "Engine/Assets/Package.h"
#include "Runtime/Files.h"

namespace App {
namespace {

using std::make_unique;

std::unique_ptr<Zd::Config::Settings> LoadSettings(const Options& options) {
    // The address from the options is set after loading, so it replaces the loaded one.
    auto settings = make_unique<Zd::Config::Settings>(Zd::Config::Settings::Load());
    if (!options.serverUrl.empty()) settings->SetServerUrl(options.serverUrl);
    if (options.switches.isDebugApp) settings->AddTextsFrom(options.dataFolder / "test-account.json");
    return settings;
}

// A game that cannot save would register a player and lose the account at its end, so it does not start.
std::unique_ptr<Platform::Preferences> OpenPreferences(const std::filesystem::path& dataFolder) try {
    Runtime::CheckWritableFolder(dataFolder);
    return make_unique<Platform::Preferences>(dataFolder / "preferences.json");
} catch (const Runtime::FileError& error) {
    // Catches a failure of the folder check and of opening the preferences alike, and keeps the
    // first reason at the end of the message.
    throw Runtime::FileError("The game cannot save in " + dataFolder.string() +
                             ". Make that folder writable, or name another with --data.\n" + error.what());
}

// Nobody has listed the products with this store, so it sells what the catalogue names, at the catalogue's prices.
std::optional<Platform::Store::Offer> OfferFromCatalogue(const std::string& productCode) {
    // The catalogue is searched at the time of the call, so a product is found once its entry has
    // been loaded. With equal codes the first entry wins.
    for (const auto& product : Zd::API::APIData::paymentProductHolder.all.entities) {
        if (product->productCodeGooglePlayStore == productCode) return {{product->name, product->price}};
    }
    return std::nullopt;
}

}  // namespace

// Members are built in the order of their declaration, whatever the order here. Those missing from
// this list, such as the shell and the ads, are default-constructed in their turn.
Application::Application(const Options& options)
    : settings_(LoadSettings(options)),
      resources_(
          make_unique<Engine::Resources>(Engine::Package::OpenFolder(Runtime::ProgramRoot() / "assets/resources"))),
      device_(make_unique<Platform::Device>(Platform::Device::Detect())),
      preferences_(OpenPreferences(options.dataFolder)),
      http_(make_unique<Platform::CurlHttp>(options.reach)),
      bundles_(make_unique<Platform::Bundles>(options.dataFolder / "bundles")),
      journal_(make_unique<Platform::Journal>(options.dataFolder / "device.log")),
      crashReporter_(make_unique<Platform::CrashReporter>(options.dataFolder / "crashes.log")),
      shareSheet_(make_unique<Platform::ShareSheet>(options.dataFolder)),
      store_(make_unique<Platform::Store>(options.dataFolder / "purchases.tsv", OfferFromCatalogue)) {
    // This runs after all members are built, the world included. A constructor that needs the
    // switches must get them from the options, as LoadSettings does.
    Zd::Config::buildSwitches = options.switches;
}

void Application::Start() {
    Runtime::Forget(Engine::World::LoadScene("Splash"));
}

}  // namespace App
