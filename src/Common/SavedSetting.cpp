/*
 * Stores typed settings under string keys in the shared preference store. Each Set changes the
 * store and then calls Save, which SaveTogether suspends through one shared flag until its batch
 * is done.
 */
#include "Common/SavedSetting.h"

#include <algorithm>

#include "Platform/Preferences.h"
#include "Runtime/Provided.h"
#include "Runtime/Strings.h"

namespace Zd::Common {
namespace {

Platform::Preferences& Store() {
    return Runtime::Provided<Platform::Preferences>();
}

bool isSaveHeldBack = false;

void Save() {
    if (!isSaveHeldBack) Runtime::Guarded([] { Store().Save(); });
}

}  // namespace

template <class T>
T Saved<T>::Get() const {
    if constexpr (std::same_as<T, bool>) {
        return HasKey();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        const auto digits = Store().Get<std::string>(key_);
        // A missing key reads as empty text, which holds no digits to parse.
        return digits.empty() ? 0 : Runtime::ParseLong(digits);
    } else {
        return Store().Get<T>(key_);
    }
}

template <class T>
void Saved<T>::Set(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        // False has to delete the key: Get asks only whether it exists, so a stored 0 would read
        // as true.
        value ? Store().Set(key_, 1) : Store().DeleteKey(key_);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        Store().Set(key_, std::to_string(value));
    } else {
        Store().Set(key_, value);
    }
    Save();
}

template <class T>
bool Saved<T>::HasKey() const {
    return Store().HasKey(key_);
}

// The member templates are defined in this file, so a further type needs its line here or its
// users will not link.
template class Saved<bool>;
template class Saved<int>;
template class Saved<float>;
template class Saved<std::int64_t>;
template class Saved<std::string>;

SavedFilter::SavedFilter(const std::string& key)
    : initialized(key),
      rareAll(key + "RareAll"),
      rare{Saved<bool>(key + "Rare1"), Saved<bool>(key + "Rare2"), Saved<bool>(key + "Rare3"),
           Saved<bool>(key + "Rare4")},
      have(key + "Have"),
      levelup(key + "Levelup"),
      desc(key + "Desc") {}

bool SavedFilter::IsNarrowing() const {
    // An unset rareAll counts as narrowing even with no rarity chosen. The order, desc, hides
    // nothing and is left out.
    return initialized && (!rareAll || std::ranges::any_of(rare, &Saved<bool>::Get) || have || levelup);
}

void SaveTogether(const std::function<void()>& changes) {
    isSaveHeldBack = true;
    // An exception that got past here would leave the flag up and stop later saves. Calls must not
    // be nested, because the inner one lowers the flag and saves early.
    Runtime::Guarded(changes);
    isSaveHeldBack = false;
    Save();
}

void DeleteAllSaved() {
    Store().DeleteAll();
    Save();
}

}  // namespace Zd::Common
