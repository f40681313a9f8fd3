#pragma once

// Costumes and companions behind one interface, so that their lists and dialogs are written once.

#include <functional>
#include <string>
#include <vector>

#include "Common/SavedSetting.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"

namespace Zd::Model {

// One costume or companion, and how far the player is with it.
struct Collectible {
    int inventoryId = 0;
    int id = 0;
    int sort = 0;
    int rarity = 0;
    int maxLevel = 0;
    std::string name;
    std::string nameOnTwoLines;
    std::string intro;
    bool isNew = false;

    int level = 0;  // 0 while it is not owned
    int count = 0;
    bool isEquipped = false;
    int equipNo = 0;  // a companion's cheer slot

    // The next level and its price.
    int nextLevel = 0;
    int neededCount = 0;
    int neededMedal = 0;

    bool IsOwned() const { return level > 0; }
    bool IsMaxLevel() const { return level >= maxLevel; }
    bool HasCopiesForLevelUp() const { return IsOwned() && !IsMaxLevel() && count >= neededCount; }
};

// One of its skills at a level, with the values as they are shown.
struct SkillValues {
    int skillId = 0;
    int triggerParam = 0;
    float effectParam = 0;
    float effectParamAfter = 0;  // one level higher
    float effectParamMax = 0;
    bool isLevelMax = false;
};

class Collection {
public:
    static const Collection& Cosplays();
    static const Collection& Otomos();

    virtual Common::SavedFilter& Filter() const = 0;

    // Throws for an id that the catalogue lacks.
    virtual Collectible Describe(int id) const = 0;
    virtual std::vector<Collectible> Live() const = 0;
    virtual int OwnedCount() const = 0;
    virtual std::vector<SkillValues> Skills(int id, int level) const = 0;

    // Calls back after each change of an owned one.
    virtual Runtime::Subscription Follow(int id, std::function<void()> onChanged) const = 0;
    virtual Runtime::Task<> LevelUp(int id) const = 0;

protected:
    ~Collection() = default;
};

}  // namespace Zd::Model
