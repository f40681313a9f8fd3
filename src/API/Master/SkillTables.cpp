/*
 * Works out skill values for an owner's level and finds skills by owner or by their four defining
 * ids. Values grow linearly: an initial amount plus a step for each level above the first. An
 * effect value also passes from the owner's row to the skill and on to its effect, whose scale
 * turns stored integers into fractions. The maximum for display uses the top level given by the
 * costume or companion itself.
 */
#include "API/Master/SkillTables.h"

#include <algorithm>

#include "API/Master/CharacterTables.h"

namespace Zd::API {

SkillHolder APIData::skillHolder;
CosplaySkillHolder APIData::cosplaySkillHolder;
SupporterSkillHolder APIData::supporterSkillHolder;

template <class OwnerKey>
Row<SkillEntity> OwnedSkillRow<OwnerKey>::GetSkillEntity() const {
    return APIData::skillHolder.GetByPrimary(skillId);
}

template <class OwnerKey>
int OwnedSkillRow<OwnerKey>::CalcTriggerParam(int charaLevel) const {
    // Level 1 gives the initial value. With 100 and a step of -10, level 4 gives 70, and from
    // level 11 on the result stays at 0.
    return std::max(0, runTriggerParamInit + (charaLevel - 1) * runTriggerParamLvup);
}

template <class OwnerKey>
float OwnedSkillRow<OwnerKey>::CalcEffectParam(int charaLevel, bool isView) const {
    const Row<RunEffectEntity> effect = GetSkillEntity()->GetRunEffectEntity();
    // The floor of 1 prevents a division by zero and a change of sign.
    const auto scale = static_cast<float>(std::max(1, effect->paramScale.Get()));
    const float initial = static_cast<float>(runEffectParamInit) / scale;
    const float growth = static_cast<float>((charaLevel - 1) * runEffectParamLvup) / scale;
    const float value = std::max(0.0f, initial + growth);
    // With scale 100, initial 50 and step 5, level 3 gives 0.5 + 0.1 = 0.6; the view form of the
    // fire gauge's rate shows 60. Game logic needs the unscaled form.
    return isView && effect->id == RunEffectData::IdFireGaugeRiseRate ? value * 100 : value;
}

// The template's bodies are visible only here, so another owner key needs its own instantiation
// beside these two.
template struct OwnedSkillRow<CosplaySkillKey>;
template struct OwnedSkillRow<SupporterSkillKey>;

Row<SkillEntity> SkillHolder::GetByUnique(int runTriggerId, int runModeId, int runItemId, int runEffectId) const {
    // All four ids must match; a duplicate combination would yield the first row found.
    const Row<SkillEntity> found = First([&](const SkillEntity& row) {
        return row.runTriggerId == runTriggerId && row.runModeId == runModeId && row.runItemId == runItemId &&
               row.runEffectId == runEffectId;
    });
    if (found) return found;
    ThrowNotFound(Runtime::Format(" run_trigger_id:{0} run_mode_id:{1} run_item_id:{2} run_effect_id:{3}", runTriggerId,
                                  runModeId, runItemId, runEffectId));
}

Rows<CosplaySkillEntity> CosplaySkillHolder::GetCosplaySkillEntities(int cosplayId) const {
    return WhereIs(&CosplaySkillEntity::cosplayId, cosplayId);
}

float CosplaySkillEntity::CalcEffectParamMaxForView() const {
    return CalcEffectParamForView(APIData::cosplayHolder.GetByPrimary(cosplayId)->GetMaxLevel());
}

Rows<SupporterSkillEntity> SupporterSkillHolder::GetSupporterSkillEntities(int supporterId) const {
    return WhereIs(&SupporterSkillEntity::supporterId, supporterId);
}

float SupporterSkillEntity::CalcEffectParamMaxForView() const {
    return CalcEffectParamForView(APIData::supporterHolder.GetByPrimary(supporterId)->GetMaxLevel());
}

}  // namespace Zd::API
