#pragma once

// The rules of a collection list's saved filter and order.

#include "Model/Collection/Collection.h"

namespace Zd::Model {

class CollectionFilter {
public:
    enum class StateType { RareAll, Rare1, Rare2, Rare3, Rare4, Have, Lavelup };

    // Gives the settings their first values if they have none.
    explicit CollectionFilter(Common::SavedFilter& saved);

    bool IsOn(StateType type) const { return SettingOf(type); }
    // "All" and the single rarities exclude each other, and one of them is always on.
    void SwitchState(bool on, StateType type) const;
    void ResetState() const;

    // The ids of those that pass, in the saved order.
    std::vector<int> FilterOrder(std::vector<Collectible> items) const;

private:
    Common::Saved<bool>& SettingOf(StateType type) const;
    void SelectAllRarities() const;
    bool Passes(const Collectible& item) const;

    Common::SavedFilter& saved_;
};

}  // namespace Zd::Model
