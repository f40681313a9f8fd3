#pragma once

// The skills, and how those of each costume and companion grow with its level.

#include "API/Master/RunTables.h"

namespace Zd::API {

struct SkillEntity : MasterRow<SkillEntity> {
    static constexpr auto table = "skill";
    Int id{this, "id", Key};
    Int runTriggerId{this, "run_trigger_id"};
    Int runModeId{this, "run_mode_id"};
    Int runItemId{this, "run_item_id"};
    Int runEffectId{this, "run_effect_id"};
    String name{this, "name"};  // "{T}" stands for the trigger value

    Row<RunEffectEntity> GetRunEffectEntity() const { return APIData::runEffectHolder.GetByPrimary(runEffectId); }
};

// A skill of one owner. `OwnerKey` declares the owner's column, which comes first in the key.
template <class OwnerKey>
struct OwnedSkillRow : OwnerKey {
    Int skillId{this, "skill_id", Key};
    Int sort{this, "sort"};
    Int runTriggerParamInit{this, "run_trigger_param_init"};
    Int runTriggerParamLvup{this, "run_trigger_param_lvup"};
    Int runEffectParamInit{this, "run_effect_param_init"};
    Int runEffectParamLvup{this, "run_effect_param_lvup"};
    Int maxCountInit{this, "max_count_init"};
    Int maxCountLvup{this, "max_count_lvup"};

    Row<SkillEntity> GetSkillEntity() const;

    int CalcTriggerParam(int charaLevel) const;
    // The view form shows the fire gauge's rate in percent.
    float CalcEffectParam(int charaLevel, bool isView = false) const;
    float CalcEffectParamForView(int charaLevel) const { return CalcEffectParam(charaLevel, true); }
};

struct CosplaySkillKey : MasterRow<CosplaySkillKey> {
    static constexpr auto table = "cosplay_skill";
    Int cosplayId{this, "cosplay_id", Key};
};

struct SupporterSkillKey : MasterRow<SupporterSkillKey> {
    static constexpr auto table = "supporter_skill";
    Int supporterId{this, "supporter_id", Key};
};

struct CosplaySkillEntity : OwnedSkillRow<CosplaySkillKey> {
    float CalcEffectParamMaxForView() const;
};

struct SupporterSkillEntity : OwnedSkillRow<SupporterSkillKey> {
    float CalcEffectParamMaxForView() const;
};

struct SkillHolder : Holder<SkillEntity> {
    Row<SkillEntity> GetByUnique(int runTriggerId, int runModeId, int runItemId, int runEffectId) const;
};

struct CosplaySkillHolder : Holder<CosplaySkillEntity> {
    Rows<CosplaySkillEntity> GetCosplaySkillEntities(int cosplayId) const;
};

struct SupporterSkillHolder : Holder<SupporterSkillEntity> {
    Rows<SupporterSkillEntity> GetSupporterSkillEntities(int supporterId) const;
};

namespace APIData {
extern SkillHolder skillHolder;
extern CosplaySkillHolder cosplaySkillHolder;
extern SupporterSkillHolder supporterSkillHolder;
}  // namespace APIData

}  // namespace Zd::API
