#pragma once

// One gacha's page: its banner, its name, and the panel of pulls that it offers.

#include "Scenes/Gacha/GachaBaseCommon.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes {

class GachaBase : public GachaBaseCommon {
public:
    void UpdateGacha(Row<GachaEntity> row);
    // Only the page in front shows its buttons.
    void EnableGacha(bool enable) const;

    // The banner has arrived, or been waited for long enough.
    bool isUpdateGachaComplete() const;

private:
    void Awake() override;
    void PreOnceDailySingleGacha() const;

    Bound<Image> imageMain{this, "imageMain"};
    Bound<Text> textName{this, "textName"};
    Bound<ButtonOnClick> buttonRatio{this, "buttonRatio"};
    Bound<Object> gachaType{this, "gachaType"};
    Bound<Object> gachaTypeBall{this, "gachaTypeBall"};
    Bound<Object> gachaTypeBallPlusDailyOnce{this, "gachaTypeBallPlusDailyOnce"};
    Bound<Object> gachaTypeFree{this, "gachaTypeFree"};
    Bound<Object> gachaOnceDailySinglePriceAfter{this, "gachaOnceDailySinglePriceAfter"};
    Bound<Text> textGachaOnceDailySinglePriceAfter{this, "textGachaOnceDailySinglePriceAfter"};

    double bannerDeadline_ = 0;
};

}  // namespace Zd::Scenes
