/*
 * Turns an article into an InventoryDetail once, in Show, and draws the frame, picture, count and
 * stars from it. The same copy later answers Name() and decides which detail dialog a tap opens,
 * so Show has to run before either is of use.
 */
#include "View/Bargain/BargainGoods.h"

#include "API/Master/ItemTables.h"
#include "Common/Assets/AssetManager.h"
#include "Common/Extensions.h"
#include "Runtime/Strings.h"
#include "Service/Manager/Modals.h"
#include "View/Collection/DetailDialogs.h"

namespace Zd::View {
namespace {

// "box_bargain_01" becomes "box_bargain_chr01", which names the frame for the goods rather than
// the article's own background.
std::string DesignCodeToItemBackground(const std::string& designCode) {
    return Replace(designCode, "box_bargain_", "box_bargain_chr");
}

}  // namespace

REGISTER_COMPONENT(BargainGoods);

void BargainGoods::Awake() {
    Watch(buttonDetail->onClick, [this] { OpenDetail(); });
}

void BargainGoods::Show(const Row<BargainArticleEntity>& article) {
    goods_ = InventoryDetail::Make(article);
    frame->Show(DesignCodeToItemBackground(article->designCode));
    ShowWhenLoaded(imageItem, AssetManager::LoadIconDetail(goods_.inventoryId, goods_.inventoryForeignId));
    // A single piece shows no number; the count appears from 2 upwards.
    textItemCount->SetText(article->takeInventoryCount > 1 ? CountText(article->takeInventoryCount) : "");
    stars->Show(goods_.rare);

    // OpenDetail treats whatever is not a costume as a companion, so the button must stay disabled
    // for other kinds of goods.
    const bool hasDetail =
        goods_.inventoryId == InventoryData::IdCosplay || goods_.inventoryId == InventoryData::IdSupporter;
    buttonDetail->bEnabled = hasDetail;
    markDetail->SetActive(hasDetail);
}

void BargainGoods::OpenDetail() const {
    if (goods_.inventoryId == InventoryData::IdCosplay) {
        Manager::Modal::Create(ModalCosplayDetailForm{.cosplayId = goods_.inventoryForeignId, .isViewButton = false});
    } else {
        Manager::Modal::Create(ModalOtomoDetailForm{.supporterId = goods_.inventoryForeignId, .isViewButton = false});
    }
}

}  // namespace Zd::View
