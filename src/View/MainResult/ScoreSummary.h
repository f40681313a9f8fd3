#pragma once

// The total score over its two parts, as the result's first screen and the score detail both show it.

#include "UI/Items/ScoreLayout.h"

namespace Zd::View {

// That fraction of a figure, for counting up to it.
std::int64_t Portion(std::int64_t figure, float fraction);

class ScoreSummary : public Component {
public:
    void Show(float fraction = 1);

private:
    Bound<ScoreLayout> scoreLayout{this, "scoreLayout"};
    Bound<Text> score{this, "score"};
    Bound<Text> levelBounusPercent{this, "levelBounusPercent"};
    Bound<Text> levelBounus{this, "levelBounus"};
};

}  // namespace Zd::View
