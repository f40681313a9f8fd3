#pragma once

// The pieces that tiles and dialogs show a costume or a companion with.

#include "Model/Collection/Collection.h"
#include "UI/Widgets/RariryBackground.h"
#include "View/Collection/RarityStars.h"

namespace Zd::View {

// Its picture on the background of its rarity, with its stars.
class CollectiblePortrait : public Component {
public:
    void Show(const Model::Collectible& item, bool asSilhouette = false) const;

private:
    Bound<Image> imageMain{this, "imageMain"};
    Bound<RariryBackground> rariryBackground{this, "rariryBackground"};
    Bound<RarityStars> rareParent{this, "rareParent"};
};

// Its copies against those that the next level needs. It lies beside a SliderGuage.
class LevelGauge : public Component {
public:
    void Show(const Model::Collectible& item) const;

private:
    Bound<Object> imageLevelupOK{this, "imageLevelupOK"};
};

}  // namespace Zd::View
