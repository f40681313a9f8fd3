/*
 * Spoils the default settings one entry at a time and expects the load to throw an error that
 * names that entry.
 */
#include "Config/Settings.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "Support/TemporaryFolder.h"

namespace Zd::Config {
namespace {

TEST(Settings, ABadSettingIsNamed) {
    const Testing::TemporaryFolder folder;
    const std::pair<std::string, nlohmann::json> cases[] = {
        {"server_url", "http://game.example"},
        {"server_url", nullptr},
        {"support_form_url", "file:///etc/passwd"},
        {"cipher_table", "5c1e"},
        {"cipher_level", 256},
        {"cipher_table", std::string(32, 'g')},
        {"cipher_level", true},
    };
    for (const auto& [name, value] : cases) {
        auto settings = nlohmann::json::parse(Runtime::ReadFile(Settings::DefaultFile()));
        // Each case starts from the full defaults, so that just one entry is bad. A merge patch
        // with null takes the entry out, which makes that case a missing setting.
        settings.merge_patch({{name, value}});
        Runtime::SaveFile(folder / "settings.json", settings.dump());
        EXPECT_THAT([&] { Settings::Load(folder / "settings.json"); },
                    testing::ThrowsMessage<SettingError>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Zd::Config
