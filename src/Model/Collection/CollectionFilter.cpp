/*
 * Changes a saved filter in place and applies it to a list of items. The object holds just a
 * reference, so the settings must outlive it, and its const methods still write to them. Rarity is
 * one condition and ownership or level-up readiness another; an item must meet both.
 */
#include "Model/Collection/CollectionFilter.h"

#include <algorithm>

namespace Zd::Model {

CollectionFilter::CollectionFilter(Common::SavedFilter& saved) : saved_(saved) {
    if (saved_.initialized) return;
    ResetState();
    saved_.initialized = true;
}

Common::Saved<bool>& CollectionFilter::SettingOf(StateType type) const {
    if (type == StateType::RareAll) return saved_.rareAll;
    if (type == StateType::Have) return saved_.have;
    if (type == StateType::Lavelup) return saved_.levelup;
    // Needs Rare1 to Rare4 to stay consecutive: Rare3 gives index 2.
    return saved_.rare[static_cast<int>(type) - static_cast<int>(StateType::Rare1)];
}

void CollectionFilter::SwitchState(bool on, StateType type) const {
    if (type != StateType::RareAll) {
        SettingOf(type) = on;
    } else if (on) {
        SelectAllRarities();
    }
    // Worked out anew after each switch, so turning off the last single rarity turns "all" back
    // on, and "all" cannot be turned off by itself.
    saved_.rareAll = std::ranges::none_of(saved_.rare, &Common::Saved<bool>::Get);
}

void CollectionFilter::SelectAllRarities() const {
    saved_.rareAll = true;
    for (auto& rare : saved_.rare) rare = false;
}

void CollectionFilter::ResetState() const {
    SelectAllRarities();
    saved_.have = false;
    saved_.levelup = false;
}

bool CollectionFilter::Passes(const Collectible& item) const {
    // The range check guards the index; a rarity outside it passes only under "all".
    const bool isSelected = item.rarity >= 1 && item.rarity <= std::ssize(saved_.rare) && saved_.rare[item.rarity - 1];
    if (!saved_.rareAll && !isSelected) return false;
    // This includes ownership, so the other setting need not be checked.
    if (saved_.levelup) return item.HasCopiesForLevelUp();
    return !saved_.have || item.IsOwned();
}

std::vector<int> CollectionFilter::FilterOrder(std::vector<Collectible> items) const {
    std::ranges::stable_sort(items, {}, &Collectible::sort);
    // Reversing also turns round items with equal sort values.
    if (saved_.desc) std::ranges::reverse(items);
    std::vector<int> ids;
    for (const Collectible& item : items) {
        if (Passes(item)) ids.push_back(item.id);
    }
    return ids;
}

}  // namespace Zd::Model
