#pragma once

// The tile of a costume or a companion (the layout template CollectionTile). A tap opens its detail dialog.

#include "UI/Buttons/ButtonOnClick.h"
#include "View/Collection/CollectibleParts.h"
#include "View/Collection/CollectionSides.h"

namespace Zd::View {

template <class Side>
class CollectionItem : public Component {
public:
    // The tile follows the player's row until it is given another id.
    void UpdateItem(int id, int index = 0, bool isEnableNew = true);

    // For the detail dialog: after a change of equipment, and after it has closed.
    Action callbackReload;
    Action callbackClose;

private:
    void Awake() override;
    void OnDestroy() override { rp_.Dispose(); }
    void ShowProgress(const Model::Collectible& item) const;

    Bound<ButtonOnClick> buttonDetail{this, "buttonDetail"};
    Bound<CollectiblePortrait> portrait{this, "portrait"};
    Bound<Text> textName{this, "textName"};
    Bound<Object> imageNew{this, "imageNew"};
    Bound<Object> imageEquip{this, "imageEquip"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<LevelGauge> slider{this, "slider"};
    Bound<Object> textNotOwned{this, "textNotOwned"};

    int id_ = 0;
    Subscription rp_;
};

using CosplayItem = CollectionItem<CosplaySide>;
using OtomoItem = CollectionItem<OtomoSide>;

extern template class CollectionItem<CosplaySide>;
extern template class CollectionItem<OtomoSide>;

}  // namespace Zd::View
