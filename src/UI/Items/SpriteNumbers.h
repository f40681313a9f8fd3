#pragma once

// Numbers drawn with digit pictures.

#include "Common/Prelude.h"

namespace Zd::Common::SpriteScore {

struct SpriteScoreInfo {
    std::int64_t score = 0;
    // Its children, in order, are the images of the characters.
    Ref<Object> scoreLayout;
    std::vector<Sprite> digitSprites;
    Sprite commaSprite;
};

// With a comma between groups of three. A score that needs more images than there are shows as all nines.
void ShowScore(const SpriteScoreInfo& info);

}  // namespace Zd::Common::SpriteScore

namespace Zd::UI {

// A player's level in up to three digits. The template `LevelDigits` carries one.
class UserLevelSpriteView : public Component {
public:
    void UpdateLevel(int level);

private:
    void Awake() override { UpdateLevel(level_); }

    Bound<Image> imageLevel100{this, "imageLevel100"};
    Bound<Image> imageLevel10{this, "imageLevel10"};
    Bound<Image> imageLevel1{this, "imageLevel1"};
    int level_ = -1;
};

}  // namespace Zd::UI
