#pragma once

// A row that shows a number in digit pictures. Its template is DigitRow.

#include "UI/Items/SpriteNumbers.h"

namespace Zd::UI {

class ScoreLayout : public Component {
public:
    void ShowScore(std::int64_t score);
    std::int64_t Shown() const { return info_.score; }

private:
    void Configure(const LayoutNode& node) override;

    SpriteScore::SpriteScoreInfo info_;
};

}  // namespace Zd::UI
