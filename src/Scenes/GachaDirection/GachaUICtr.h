#pragma once

// The presentation's screen: it dresses the machine, the capsules and the item panel, which the timeline then moves.

#include "Scenes/GachaDirection/GachaItemPanel.h"
#include "Scenes/GachaDirection/GachaPlayback.h"

namespace Zd::Scenes {

class GachaUICtr : public Component, public GachaDisplay {
public:
    // The playback lies on the same object, and so lives as long.
    void Initialize(const GachaPlayback& playback);

    // The timeline's signals.
    void CapsuleImgChange();
    void CurrentItemChange();
    void ItemShowLightChange();
    void SelectTimeLine();
    void LvAnime();

    void SetFixed(bool isFixed) override { isFixed_ = isFixed; }
    void CurrentItemChangeFixed() override { ShowCurrent(true); }
    void WhiteFade() override;
    void DestroyThisScene() override;

private:
    const GachaResultInfo& Current() const { return Required(playback_).Current(); }
    void ShowCurrent(bool isAfter) const;
    void ShowOtherCapsules(const BoundList<Image>& capsules) const;

    // Each has a sprite "gacha/NAME" and a sprite "gacha/NAME_premium".
    BoundList<Image> machineParts{this, "machineParts"};
    Bound<Image> fallCapsule{this, "fallCapsule"};
    Bound<Image> upCapsule{this, "upCapsule"};
    // A bundle's results from the second on.
    BoundList<Image> fallMultiCapsules{this, "fallMultiCapsules"};
    BoundList<Image> upMultiCapsules{this, "upMultiCapsule"};
    Bound<Image> item{this, "item"};
    Bound<Image> capsuleTop{this, "capsuleTop"};
    Bound<Image> capsuleUnder{this, "capsuleUnder"};
    Bound<Image> capsuleBack{this, "capsuleBack"};
    Bound<Image> targetLight{this, "targetLight"};
    Bound<Image> showItem{this, "showItem"};
    Bound<GachaItemPanel> itemPanel{this, "itemPanel"};
    // One for each rarity, and one for a result without.
    BoundList<Object> rarityEffects{this, "rarityEffect"};
    Bound<Object> plainEffect{this, "plainEffect"};
    Bound<Image> fadePanael{this, "fadePanael"};

    const GachaPlayback* playback_ = nullptr;
    bool isFixed_ = false;
    Tween whiteFade_;
};

}  // namespace Zd::Scenes
