#pragma once

// The player's level, in digit pictures, and the experience bar.

#include "Engine/Widgets/Slider.h"
#include "UI/Items/SpriteNumbers.h"

namespace Zd::View {

class HomeUserLevel : public Component {
public:
    void UpdateLevel(int level, int totalExp) const;

private:
    Bound<UserLevelSpriteView> levelDigits{this, "levelDigits"};
    Bound<Slider> sliderExp{this, "sliderExp"};
};

}  // namespace Zd::View
