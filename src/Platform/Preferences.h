#pragma once

// The key-value store on the device, as a provided service. It holds the login token, so its file and folder are
// closed to other users.

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Platform {

class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    // A store that is never saved.
    Preferences() = default;
    // Reads the file. One that cannot be read is set aside under another name, and its spare copy is read in its
    // place; failing that too, the store starts empty.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return values_.contains(key); }

    // A missing key, or one of another type, gives the fallback.
    template <class T>
    T Get(const std::string& key, T fallback = {}) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    // Changes reach the file with the next Save.
    void Set(const std::string& key, Value value) { values_[key] = std::move(value); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }

    // Whatever happens, the file holds the old contents or the new. Throws Runtime::FileError.
    void Save();

private:
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::map<std::string, Value> saved_;
};

}  // namespace Platform
