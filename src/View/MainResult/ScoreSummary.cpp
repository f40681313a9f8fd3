/*
 * Writes the run's total and its two parts from the shared MainResultData, scaled by a fraction;
 * the percentage is shown unscaled.
 */
#include "View/MainResult/ScoreSummary.h"

#include "Common/Extensions.h"
#include "Model/MainResultData.h"

namespace Zd::View {

REGISTER_COMPONENT(ScoreSummary);

// Multiplies in double, which keeps digits of large scores that float would lose, then rounds:
// 1001 at 0.5 gives 501.
std::int64_t Portion(std::int64_t figure, float fraction) {
    return std::llround(static_cast<double>(figure) * fraction);
}

void ScoreSummary::Show(float fraction) {
    const MainResultData& run = *MainResultData::instance();
    scoreLayout->ShowScore(Portion(run.totalScore, fraction));
    score->SetText(ToStringComma(Portion(run.score, fraction)));
    levelBounus->SetText(ToStringComma(Portion(run.levelBounusScore, fraction)));
    levelBounusPercent->SetText(Format("({0}%)", ToStringComma(run.levelBounusPercent)));
}

}  // namespace Zd::View
