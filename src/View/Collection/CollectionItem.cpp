/*
 * One tile for both kinds of collectible, with Side supplying the items and the dialog's form.
 * UpdateItem draws everything for an id and then follows its row, and each later change redraws
 * the progress part.
 */
#include "View/Collection/CollectionItem.h"

#include "Service/Manager/Modals.h"

namespace Zd::View {

template <class Side>
void CollectionItem<Side>::Awake() {
    // The id and callbacks are read at the tap, so they may be set after Awake.
    Watch(buttonDetail->onClick,
          [this] { Manager::Modal::Create(typename Side::DetailForm{id_, callbackReload, callbackClose, true}); });
}

template <class Side>
void CollectionItem<Side>::UpdateItem(int id, int /*index*/, bool isEnableNew) {
    const Model::Collectible item = Side::Items().Describe(id);
    id_ = id;
    textName->SetText(item.nameOnTwoLines);
    portrait->Show(item, !item.IsOwned());
    imageNew->SetActive(isEnableNew && item.isNew);
    ShowProgress(item);
    // Item is a snapshot, so the follower describes the id afresh.
    rp_ = Side::Items().Follow(id, [this] { ShowProgress(Side::Items().Describe(id_)); });
}

template <class Side>
void CollectionItem<Side>::ShowProgress(const Model::Collectible& item) const {
    imageEquip->SetActive(item.isEquipped);
    textNotOwned->SetActive(!item.IsOwned());
    textLevel->GetObject()->Parent()->SetActive(item.IsOwned());
    textLevel->SetText(std::to_string(item.level));
    slider->SetActive(item.IsOwned());
    slider->Show(item);
}

// The templates' bodies are visible only here, so another Side needs its own instantiation in this
// place.
template class CollectionItem<CosplaySide>;
template class CollectionItem<OtomoSide>;

REGISTER_COMPONENT(CosplayItem);
REGISTER_COMPONENT(OtomoItem);

}  // namespace Zd::View
