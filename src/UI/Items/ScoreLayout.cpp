/*
 * Keeps the layout's pictures and the latest score in one SpriteScoreInfo, and hands it to
 * SpriteScore::ShowScore for drawing.
 */
#include "UI/Items/ScoreLayout.h"

namespace Zd::UI {

REGISTER_COMPONENT(ScoreLayout);

void ScoreLayout::Configure(const LayoutNode& node) {
    info_.digitSprites = node.Require<std::vector<Sprite>>("digitSprites");
    info_.commaSprite = node.Require<Sprite>("commaSprite");
}

void ScoreLayout::ShowScore(std::int64_t score) {
    info_.score = score;
    // The row is this object itself, so its children are the places for the characters.
    info_.scoreLayout = GetObject();
    SpriteScore::ShowScore(info_);
}

}  // namespace Zd::UI
