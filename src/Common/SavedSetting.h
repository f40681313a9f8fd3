#pragma once

// Settings that live in the preference store. They read and assign like variables, and every change is saved at once.
// A save that fails is reported and the game goes on with the new value, which the next save tries again.

#include <cstdint>
#include <functional>
#include <string>

namespace Zd::Common {

// Of int, float, std::int64_t (stored as its digits), std::string or bool (the presence of the key). A missing one
// reads as 0, "" or false.
template <class T>
class Saved {
public:
    explicit Saved(std::string key) : key_(std::move(key)) {}
    Saved(const Saved&) = delete;

    T Get() const;
    void Set(const T& value);
    bool HasKey() const;

    operator T() const { return Get(); }
    void operator=(const T& value) { Set(value); }

private:
    std::string key_;
};

// A switch that changes once and for good: any write, whatever its value, turns it from `initial`.
template <bool initial>
class SavedOnce {
public:
    explicit SavedOnce(std::string key) : written_(std::move(key)) {}

    bool Get() const { return written_.Get() != initial; }

    operator bool() const { return Get(); }
    void operator=(bool) { written_ = true; }

private:
    Saved<bool> written_;
};

// The filter and order of a collection list, under keys that share one beginning.
struct SavedFilter {
    explicit SavedFilter(const std::string& key);

    // Whether it hides anything.
    bool IsNarrowing() const;

    Saved<bool> initialized;
    Saved<bool> rareAll;
    // Rarities 1 to 4.
    Saved<bool> rare[4];
    Saved<bool> have;
    Saved<bool> levelup;
    Saved<bool> desc;
};

// What `changes` sets reaches the disk in one write, so that no kill can leave half of it there.
void SaveTogether(const std::function<void()>& changes);

// Deletes every key of the store.
void DeleteAllSaved();

}  // namespace Zd::Common
