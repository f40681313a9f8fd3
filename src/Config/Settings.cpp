/*
 * Reads a JSON file into a map of texts and turns the ones with a special form into checked
 * fields. Load throws before it returns if an address or a cipher setting is unfit, whereas any
 * other setting is only missed when Text asks for it. Texts from a further file can be added
 * later, but they do not reach the checked fields.
 */
#include "Config/Settings.h"

#include <nlohmann/json.hpp>

#include "Platform/Http/Url.h"
#include "Runtime/Files.h"
#include "Runtime/Strings.h"

namespace Zd::Config {
namespace {

std::map<std::string, std::string> ReadTexts(const std::filesystem::path& file) {
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // both cases end in the same error.
    const auto object = nlohmann::json::parse(Runtime::ReadFile(file), nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) throw Runtime::FileError(file.string() + " is not a JSON object.");
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : object.items()) {
        if (!value.is_string() && !value.is_number_integer())
            throw SettingError(name, "must be a text or a whole number");
        // Calling dump on a text would keep its quotation marks, so only numbers go through it: 12
        // becomes "12".
        texts[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

std::string CheckedUrl(const std::string& name, std::string url) {
    if (!Platform::IsAllowedUrl(url))
        throw SettingError(name, "must be an https address, or an http one on this machine");
    return url;
}

Settings::CipherTable ParseCipherTable(const std::string& digits) {
    Settings::CipherTable table;
    // Two digits for each of the 16 bytes. With length and digits checked here, the stoi below
    // cannot fail, and the highest pair, ff, gives 255.
    if (digits.size() != 2 * table.size() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw SettingError("cipher_table", "must be 32 hexadecimal digits");
    }
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::stoi(digits.substr(2 * i, 2), nullptr, 16);
    return table;
}

std::uint8_t ParseCipherLevel(const std::string& digits) {
    // A text that is no number becomes -1 and so fails the same range check.
    const int level = Runtime::TryParseInt(digits).value_or(-1);
    if (level < 0 || level > 255) throw SettingError("cipher_level", "must be a whole number from 0 to 255");
    return level;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    // Must come first, as each Text call below looks in this map.
    settings.texts_ = ReadTexts(file);
    // Goes through the setter, so the file's address gets the same treatment as one given by
    // --server.
    settings.SetServerUrl(settings.Text("server_url"));
    settings.appStoreUrl = CheckedUrl("app_store_url", settings.Text("app_store_url"));
    settings.supportFormUrl = CheckedUrl("support_form_url", settings.Text("support_form_url"));
    settings.cipherTable = ParseCipherTable(settings.Text("cipher_table"));
    settings.cipherLevel = ParseCipherLevel(settings.Text("cipher_level"));
    return settings;
}

std::filesystem::path Settings::DefaultFile() {
    return Runtime::ProgramRoot() / "config" / "settings.json";
}

void Settings::SetServerUrl(std::string url) {
    // Takes off one slash, because paths are joined with a "/" of their own. If the check then
    // throws, the former address stays.
    if (url.ends_with('/')) url.pop_back();
    serverUrl_ = CheckedUrl("server_url", std::move(url));
}

const std::string& Settings::Text(const std::string& name) const {
    const auto entry = texts_.find(name);
    if (entry == texts_.end()) throw SettingError(name, "is missing");
    return entry->second;
}

std::string Settings::TextOr(const std::string& name, const std::string& fallback) const {
    // The fallback is for an absent name only; a setting that is present but empty is returned as
    // it is.
    return texts_.contains(name) ? Text(name) : fallback;
}

void Settings::AddTextsFrom(const std::filesystem::path& file) {
    // On equal names merge keeps the entry that is already in the map, so the file read first
    // wins.
    if (std::filesystem::exists(file)) texts_.merge(ReadTexts(file));
}

}  // namespace Zd::Config
