#pragma once

// config/settings.json: the addresses, keys and ids that differ between installations. A provided service.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "Runtime/Errors.h"

namespace Zd::Config {

// Names the setting, never its value, which may be secret.
struct SettingError : Runtime::Error {
    SettingError(const std::string& name, const std::string& problem)
        : Error("The setting \"" + name + "\" " + problem + ".") {}
};

class Settings {
public:
    using CipherTable = std::array<std::uint8_t, 16>;

    // Throws SettingError, or Runtime::FileError for a file that is missing or no JSON object.
    static Settings Load(const std::filesystem::path& file = DefaultFile());
    static std::filesystem::path DefaultFile();

    // Without a trailing "/".
    const std::string& ServerUrl() const { return serverUrl_; }
    // For --server. Throws SettingError.
    void SetServerUrl(std::string url);

    // Any setting by its name, such as a unit id or a token; a whole number gives its digits. Throws SettingError.
    const std::string& Text(const std::string& name) const;
    // For a setting that may be absent.
    std::string TextOr(const std::string& name, const std::string& fallback) const;
    // Takes from a further file, if it exists, the settings that are not known yet.
    void AddTextsFrom(const std::filesystem::path& file);

    std::string appStoreUrl;
    std::string supportFormUrl;
    CipherTable cipherTable{};
    std::uint8_t cipherLevel = 0;

private:
    std::string serverUrl_;
    std::map<std::string, std::string> texts_;
};

}  // namespace Zd::Config
