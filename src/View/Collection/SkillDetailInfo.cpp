/*
 * Draws one skill with its icon, name and value, choosing between a level-up pair, a highest value
 * and a plain value. Setup looks up the skill's master data and then hands over to ShowValues,
 * which resets the view before it picks a case. When the present value is below its final one, a
 * routine keeps switching between the two until the view is set up again.
 */
#include "View/Collection/SkillDetailInfo.h"

#include "API/Master/SkillTables.h"
#include "Common/Skill.h"
#include "Engine/Assets/Resources.h"
#include "Runtime/Strings.h"

namespace Zd::View {

REGISTER_COMPONENT(SkillDetailInfo);

void SkillDetailInfo::Configure(const LayoutNode& node) {
    node.Read("isEffectParamAfter", isEffectParamAfter_);
    node.Read("paramExchangeIntervalMilliseconds", paramExchangeIntervalMilliseconds_);
}

void SkillDetailInfo::SetupAll(const BoundList<SkillDetailInfo>& views, const std::vector<Model::SkillValues>& skills) {
    for (int i = 0; i < views.Count(); ++i) {
        views[i]->SetActive(i < std::ssize(skills));
        if (i < std::ssize(skills)) views[i]->Setup(At(skills, i));
    }
}

void SkillDetailInfo::Setup(const Model::SkillValues& values) {
    const Row<SkillEntity> skill = APIData::skillHolder.GetByPrimary(values.skillId);
    const Skill::SkillId clientSkillId = Skill::GetSkillId(values.skillId, values.triggerParam);
    imageSkillIcon->SetSprite(Resources::GetSprite("skill/" + Skill::IconSpriteName(clientSkillId)));
    textSkillName->SetText(Replace(skill->name.Get(), "{T}", std::to_string(values.triggerParam)));
    // Must be stored before ShowValues, since SkillParam appends it to each number.
    paramUnit_ = skill->GetRunEffectEntity()->paramUnit;
    ShowValues(values);
}

void SkillDetailInfo::ShowValues(const Model::SkillValues& values) {
    // A routine left from an earlier Setup would go on switching groups on and off over the new
    // skill's display.
    paramExchange_.Stop();
    for (const auto* group : {&scoreLevel, &scoreLevelNext, &scoreLevelMax, &scoreMax}) (*group)->SetActive(false);

    // The cases are tried in order. In a level-up view, 10 going to 12 shows the pair; 10 staying
    // at 10 falls through to the highest or the plain value.
    if (isEffectParamAfter_ && values.effectParam != values.effectParamAfter) return SetScoreLevelNext(values);
    if (values.isLevelMax) return ShowValue(scoreLevelMax, textScoreLevelMax, values.effectParamMax);

    ShowValue(scoreLevel, textScoreLevel, values.effectParam);
    // Without a difference there is nothing to alternate with, and a level-up view stays still.
    if (isEffectParamAfter_ || values.effectParam == values.effectParamMax) return;
    ShowValue(scoreMax, testScoreMax, values.effectParamMax);
    paramExchange_ = StartRoutine(ParamExchangeInterval());
}

// A value of zero or less hides its group and clears the text.
void SkillDetailInfo::ShowValue(const Ref<Object>& group, const Ref<Text>& text, float value) const {
    group->SetActive(value > 0);
    text->SetText(value > 0 ? SkillParam(value) : "");
}

void SkillDetailInfo::SetScoreLevelNext(const Model::SkillValues& values) const {
    const bool hasValue = values.effectParamAfter > 0;
    scoreLevelNext->SetActive(true);
    textScoreLevelCurrent->SetText(hasValue ? SkillParam(values.effectParam) : "");
    textScoreLevelNext->SetText(hasValue ? SkillParam(values.effectParamAfter) : "");
}

// Starts with the present value and never ends by itself, which is why the handle is kept in
// paramExchange_. The default of 2000 milliseconds gives 2 seconds for each side.
Routine SkillDetailInfo::ParamExchangeInterval() const {
    for (bool showsMax = false;; showsMax = !showsMax) {
        scoreLevel->SetActive(!showsMax);
        scoreMax->SetActive(showsMax);
        co_await Delay(paramExchangeIntervalMilliseconds_ / 1000);
    }
}

// Groups thousands and keeps up to three decimals: 1234.5 with the unit "%" becomes "+1,234.5%".
std::string SkillDetailInfo::SkillParam(float value) const {
    return Format("+{0:#,0.###}{1}", value, paramUnit_);
}

}  // namespace Zd::View
