/*
 * Draws numbers by giving existing images one picture for each character and hiding those left
 * over. Scores are first formatted and fitted to the number of images, while a level has three
 * fixed places.
 */
#include "UI/Items/SpriteNumbers.h"

namespace Zd::Common::SpriteScore {
namespace {

// A negative score counts as 0. With 5 places, 1234567 is cut from "1,234,567" to "4,567" and
// becomes "9,999". With 4 places the cut leaves ",567", whose leading comma goes too, so "999"
// remains.
std::string Fitted(std::int64_t score, std::size_t places) {
    std::string text = Format("{0:#,0}", std::max<std::int64_t>(score, 0));
    if (text.size() <= places) return text;
    text.erase(0, text.size() - places);
    if (text.starts_with(',')) text.erase(0, 1);
    std::ranges::replace_if(text, [](char character) { return character != ','; }, '9');
    return text;
}

}  // namespace

void ShowScore(const SpriteScoreInfo& info) {
    const auto places = info.scoreLayout->Children();
    const std::string text = Fitted(info.score, places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The text fills the row from its first child, so the spare places are the last ones.
        places[i]->SetActive(i < text.size());
        if (i >= text.size()) continue;
        const Ref<Image> image = places[i]->GetComponent<Image>();
        image->SetSprite(text[i] == ',' ? info.commaSprite : At(info.digitSprites, text[i] - '0'));
        image->SetNativeSize();
    }
}

}  // namespace Zd::Common::SpriteScore

namespace Zd::UI {
namespace {

void ShowDigit(const Ref<Image>& image, bool isShown, int digit) {
    image->SetActive(isShown);
    if (isShown) image->SetSprite(Resources::GetSprite(Format("digit/num_rank01_{0}", digit % 10)));
}

}  // namespace

void UserLevelSpriteView::UpdateLevel(int level) {
    // The level is kept because Awake draws it again; the initial -1 hides all three digits. Level
    // 105 passes 1, 10 and 105, which ShowDigit reduces to 1, 0 and 5.
    level_ = level;
    ShowDigit(imageLevel100, level >= 100, level / 100);
    ShowDigit(imageLevel10, level >= 10, level / 10);
    ShowDigit(imageLevel1, level >= 0, level);
}

REGISTER_COMPONENT(UserLevelSpriteView);

}  // namespace Zd::UI
