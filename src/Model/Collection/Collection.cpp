/*
 * Joins the master tables with the player's own rows to describe costumes and companions in one
 * form. A single template holds the logic, and a traits struct for each kind names its tables, its
 * saved filter and its level-up request. Descriptions are built anew at each call, so they are
 * snapshots that do not follow later changes; Follow tells a caller when to ask again.
 */
#include "Model/Collection/Collection.h"

#include "API/Endpoints/CollectionEndpoints.h"
#include "API/Master/ItemTables.h"
#include "API/Player/CollectionTables.h"
#include "Common/AppParmanentData.h"

namespace Zd::Model {
namespace {

using namespace API;

// The references bind to the tables themselves, so each read sees their present content. A new
// kind needs the same set of names as these two structs, because the template uses them all.
struct CosplayTraits {
    static constexpr int inventoryId = InventoryData::IdCosplay;
    static constexpr auto& filter = Common::AppParmanentData::filterCosplay;
    static constexpr auto& masters = APIData::cosplayHolder;
    static constexpr auto& owned = APIData::userCosplayHolder;
    static constexpr auto& levels = APIData::rearityLevelCosplayHolder;
    using Levelup = APIUserCosplayLevelup;
    // The two requests name their id field differently, so the template reaches it through a
    // member pointer.
    static constexpr auto levelupId = &Levelup::cosplayId;

    static auto SkillsOf(const CosplayEntity& master) { return master.GetCosplaySkillEntities(); }
    // Costumes have no cheer slot, hence 0.
    static int EquipNoOf(const UserCosplayEntity& /*row*/) { return 0; }
};

struct OtomoTraits {
    static constexpr int inventoryId = InventoryData::IdSupporter;
    static constexpr auto& filter = Common::AppParmanentData::filterOtomo;
    static constexpr auto& masters = APIData::supporterHolder;
    static constexpr auto& owned = APIData::userSupporterHolder;
    static constexpr auto& levels = APIData::rearityLevelSupporterHolder;
    using Levelup = APIUserSupporterLevelup;
    static constexpr auto levelupId = &Levelup::supporterId;

    static auto SkillsOf(const SupporterEntity& master) { return master.GetSupporterSkillEntities(); }
    static int EquipNoOf(const UserSupporterEntity& row) { return row.equipNo; }
};

template <class Traits>
class CollectionOf final : public Collection {
    Common::SavedFilter& Filter() const override { return Traits::filter; }

    Collectible Describe(int id) const override {
        const auto master = Traits::masters.GetByPrimary(id);
        Collectible item{.inventoryId = Traits::inventoryId,
                         .id = id,
                         .sort = master->sort,
                         .rarity = master->rearity,
                         .maxLevel = master->GetMaxLevel(),
                         .name = master->name,
                         .nameOnTwoLines = master->NameIndention(),
                         .intro = master->intro,
                         .isNew = master->IsNew()};
        // The order matters: AddNextLevel works from the level that AddHolding fills in.
        AddHolding(item);
        AddNextLevel(item);
        return item;
    }

    static void AddHolding(Collectible& item) {
        const auto row = Traits::owned.GetByPrimary(ownUserId, item.id);
        // Without a row the defaults stay, and level 0 is what marks the item as not owned.
        if (!row) return;
        item.level = row->level;
        item.count = row->count;
        item.isEquipped = row->equipment;
        item.equipNo = Traits::EquipNoOf(*row);
    }

    // One that is not owned shows the way to level 2, since level 1 comes with the first copy.
    static void AddNextLevel(Collectible& item) {
        // Level 0 gives 2, level 3 gives 4, and at a maximum of 10 level 10 stays 10, so that no
        // row above the maximum is looked up.
        item.nextLevel = std::min(std::max(item.level, 1) + 1, item.maxLevel);
        const auto next = Traits::levels.GetByPrimary(item.rarity, item.nextLevel);
        item.neededCount = next->characterLevelupCount;
        item.neededMedal = next->characterLevelupMedal;
    }

    // Covers the whole catalogue, owned or not, in the table's order; CollectionFilter does the
    // sorting and choosing.
    std::vector<Collectible> Live() const override {
        std::vector<Collectible> items;
        for (const auto& master : Traits::masters.GetAll()) items.push_back(Describe(master->id));
        return items;
    }

    int OwnedCount() const override { return static_cast<int>(Traits::owned.all.entities.size()); }

    // Works for any level the caller passes, not just the player's own. At the maximum the value
    // for one level higher is still calculated, and isLevelMax tells the caller that there is no
    // such step.
    std::vector<SkillValues> Skills(int id, int level) const override {
        const auto master = Traits::masters.GetByPrimary(id);
        std::vector<SkillValues> skills;
        for (const auto& row : Traits::SkillsOf(*master)) {
            skills.push_back({.skillId = row->skillId,
                              .triggerParam = row->CalcTriggerParam(level),
                              .effectParam = row->CalcEffectParamForView(level),
                              .effectParamAfter = row->CalcEffectParamForView(level + 1),
                              .effectParamMax = row->CalcEffectParamMaxForView(),
                              .isLevelMax = level == master->GetMaxLevel()});
        }
        return skills;
    }

    // A row is dropped when the store is emptied, and then there is no catalogue left to describe it from.
    Runtime::Subscription Follow(int id, std::function<void()> onChanged) const override {
        const auto row = Traits::owned.GetByPrimary(ownUserId, id);
        // For one that is not owned the subscription is empty, so getting it later does not call
        // back.
        if (!row) return {};
        // Skip(1) drops the first notice, so that only later changes reach the caller. The id is
        // checked at each notice, not just when subscribing.
        return row->RP().Skip(1).Where([id] { return Traits::masters.Contains(id); }).Subscribe(std::move(onChanged));
    }

    Runtime::Task<> LevelUp(int id) const override {
        const Collectible item = Describe(id);
        // The price is read from the present level's row, in its columns for the next level,
        // whereas AddNextLevel reads the next level's own row. The request carries the present
        // level along with the medals and copies to spend.
        const auto present = Traits::levels.GetByPrimary(item.rarity, item.level);
        typename Traits::Levelup api;
        api.*Traits::levelupId = id;
        api.level = item.level;
        api.useMedal = present->characterLevelupMedalNext.Get();
        api.useCount = present->characterLevelupCountNext.Get();
        return api.Send();
    }
};

}  // namespace

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference. The interface's protected destructor keeps them from deleting it.
const Collection& Collection::Cosplays() {
    static const CollectionOf<CosplayTraits> cosplays;
    return cosplays;
}

const Collection& Collection::Otomos() {
    static const CollectionOf<OtomoTraits> otomos;
    return otomos;
}

}  // namespace Zd::Model
