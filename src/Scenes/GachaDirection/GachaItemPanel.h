#pragma once

// The card under an opened capsule: the prize's name, level and copies, and its gauge.

#include "Common/Prelude.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Slider.h"
#include "Model/Gacha/GachaResults.h"

namespace Zd::Scenes {

class GachaItemPanel : public Component {
public:
    // With the copies owned before the result, or after it.
    void Show(const GachaResultInfo& result, bool isAfter);
    // Counts from the one to the other.
    void LvAnime(const GachaResultInfo& result);

private:
    Bound<Text> itemName{this, "itemName"};
    Bound<Text> itemLv{this, "itemLv"};
    Bound<Text> itemGetNum{this, "itemGetNum"};
    Bound<Text> maxParam{this, "maxParam"};
    Bound<Text> minParam{this, "minParam"};
    Bound<Text> itemLimit{this, "itemLimit"};
    Bound<Image> upSign{this, "upSign"};
    Bound<Object> newMark{this, "newMark"};
    Bound<Object> itemInfo{this, "itemInfo"};
    Bound<Slider> slider{this, "slider"};

    Tween counting_;
};

}  // namespace Zd::Scenes
