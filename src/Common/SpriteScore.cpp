/*
 * Shows a number as a row of images, one for each character, and reuses the row from one score to
 * the next. Images that are lacking are cloned from the first child, and those left over are
 * hidden.
 */
#include "Common/SpriteScore.h"

#include "Common/Extensions.h"

namespace Zd::Common {

REGISTER_COMPONENT(SpriteScore);

void SpriteScore::Configure(const LayoutNode& node) {
    digitSprites_ = node.Require<std::vector<Sprite>>("digitSprites");
    commaSprite_ = node.Require<Sprite>("commaSprite");
}

void SpriteScore::ShowScore(std::int64_t score) {
    shown_ = score;
    const std::string text = ToStringComma(score);
    // Runs over the longer of text and row: when 56 follows 1,234, two images are set and the
    // other three are hidden.
    for (std::size_t i = 0; i < std::max(text.size(), GetObject()->Children().size()); ++i) {
        const Ref<Image> place = Place(i);
        place->SetActive(i < text.size());
        if (i >= text.size()) continue;
        place->SetSprite(text[i] == ',' ? commaSprite_ : At(digitSprites_, text[i] - '0'));
        place->SetNativeSize();
    }
}

Ref<Image> SpriteScore::Place(std::size_t index) {
    const auto& places = GetObject()->Children();
    // The index rises by one at a time, so one clone is enough to reach it.
    if (index == places.size()) Instantiate(Ref<Object>(At(places, 0).get()), GetObject());
    return places[index]->GetComponent<Image>();
}

}  // namespace Zd::Common
