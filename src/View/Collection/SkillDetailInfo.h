#pragma once

// One skill of a costume or companion: its icon, its name and its value. With isEffectParamAfter="true" it shows the
// values before and after a level-up; otherwise the present value alternates with that of the highest level.

#include "Common/Prelude.h"
#include "Model/Collection/Collection.h"

namespace Zd::View {

class SkillDetailInfo : public Component {
public:
    void Setup(const Model::SkillValues& values);

    // Fills as many of the views as there are skills, and hides the rest.
    static void SetupAll(const BoundList<SkillDetailInfo>& views, const std::vector<Model::SkillValues>& skills);

private:
    void Configure(const LayoutNode& node) override;
    void ShowValues(const Model::SkillValues& values);
    void ShowValue(const Ref<Object>& group, const Ref<Text>& text, float value) const;
    void SetScoreLevelNext(const Model::SkillValues& values) const;
    Routine ParamExchangeInterval() const;
    std::string SkillParam(float value) const;

    Bound<Image> imageSkillIcon{this, "imageSkillIcon"};
    Bound<Text> textSkillName{this, "textSkillName"};
    Bound<Object> scoreLevel{this, "scoreLevel"};
    Bound<Text> textScoreLevel{this, "textScoreLevel"};
    Bound<Object> scoreLevelNext{this, "scoreLevelNext"};
    Bound<Text> textScoreLevelCurrent{this, "textScoreLevelCurrent"};
    Bound<Text> textScoreLevelNext{this, "textScoreLevelNext"};
    Bound<Object> scoreLevelMax{this, "scoreLevelMax"};
    Bound<Text> textScoreLevelMax{this, "textScoreLevelMax"};
    Bound<Object> scoreMax{this, "scoreMax"};
    Bound<Text> testScoreMax{this, "testScoreMax"};

    bool isEffectParamAfter_ = false;
    double paramExchangeIntervalMilliseconds_ = 2000;
    std::string paramUnit_;
    RoutineHandle paramExchange_;
};

}  // namespace Zd::View
