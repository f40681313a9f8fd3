/*
 * Keeps the key-value map as a JSON object in a file and its spare. The constructor takes the main
 * file if it parses; otherwise it moves that file aside, reads the spare and writes both again.
 * Save compares the values with those last read or written, and does nothing when they are equal.
 */
#include "Platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "Runtime/Files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Values = std::map<std::string, Preferences::Value>;

// One value of another kind, such as a boolean or null, rejects the whole text. Text that does not
// parse, an empty one included, gives no object and is rejected too.
std::optional<Values> Parse(const std::string& text) {
    const json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

// The store holds the only key to the player's account, so it is kept twice.
fs::path SpareOf(const fs::path& file) {
    return file.string() + ".spare";
}

std::optional<Values> Read(const fs::path& file) {
    return Parse(Runtime::TryReadFile(file).value_or(""));
}

void SetAside(const fs::path& file) {
    fs::path aside;
    // Takes the first free number, so that earlier damaged files are kept: with .damaged-1 there,
    // the next is .damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = file.string() + ".damaged-" + std::to_string(number);
    }
    fs::rename(file, aside);
}

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    if (!fs::exists(file_)) return;
    if (const std::optional<Values> values = Read(file_)) {
        saved_ = values_ = *values;
        return;
    }
    SetAside(file_);
    values_ = Read(SpareOf(file_)).value_or(Values());
    // Nothing counts as saved yet, so values recovered from the spare are written to both files.
    // If none were recovered, nothing is written.
    Save();
}

void Preferences::Save() {
    if (file_.empty() || values_ == saved_) return;
    json object = json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&](const auto& held) { object[key] = held; }, value);
    }
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw.
    const std::string text = object.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    for (const fs::path& copy : {file_, SpareOf(file_)}) Runtime::SaveFile(copy, text, Runtime::FileAccess::OwnerOnly);
    // Reached only when both copies are written, so after a failure the next Save tries again.
    saved_ = values_;
}

}  // namespace Platform
