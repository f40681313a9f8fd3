// The shop: one row for each pack of balls that the store offers.

#include "API/Master/ConfigFilter.h"
#include "API/Master/ShopTables.h"
#include "Common/PurchaseManager.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/Modal.h"
#include "UI/Buttons/NavigationButtons.h"
#include "UI/Items/InventoryImage.h"
#include "View/Shop/ShopForms.h"

namespace Zd::View {

using Platform::Product;

// One pack of the shop. It keeps its product, so that a tap buys what the row shows.
class PurchaseItem : public Component {
public:
    void UpdateItem(const Product& product) {
        product_ = product;
        image->SetInventoryIcon({InventoryData::IdBall, 0}, true);
        textPrice->SetText(product.localizedPrice);
        // The store's product id leads to the row of the shop's own table. The price text comes
        // from the store, the number of balls from that row: 120 is shown as "x120".
        const auto row = APIData::paymentProductHolder.GetByProductCode(product.definition.id);
        textCount->SetText(Format("x{0}", row->takeBallPaid));
    }

    // Dearer packs lie on bigger heaps.
    void ShowHeap(std::size_t rank) const {
        // Ranks past the last heap share it: with four heaps, rank 2 shows index 2 and rank 6
        // shows index 3. The list must hold at least one heap, since the subtraction is unsigned.
        const Ref<Object> shown = heap[std::min(rank, heap.size() - 1)];
        for (const Ref<Object>& each : heap) each->SetActive(each == shown);
    }

private:
    void Awake() override {
        Watch(button->onClick, [this] {
            // Empty until UpdateItem has run, so a row without a product ignores the tap.
            if (product_) PurchaseManager::instance()->PurchaseExec(*product_);
        });
    }

    Bound<InventoryImage> image{this, "image"};
    BoundList<Object> heap{this, "heap"};
    Bound<ButtonOnClick> button{this, "button"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textCount{this, "textCount"};
    std::optional<Product> product_;
};

class ModalPurchaseShop : public Modal<ModalPurchaseShopForm> {
    Bound<Object> mainte{this, "mainte"};
    Bound<Text> mainteText{this, "mainteText"};
    Bound<Object> purchase{this, "purchase"};
    Bound<Object> transformPurchaseItem{this, "transformPurchaseItem"};
    Bound<Object> purchaseItemBase{this, "purchaseItemBase"};
    Bound<Object> initializeFailure{this, "initializeFailure"};
    Bound<ButtonModalClose> buttonModalClose{this, "buttonClose"};

    void OnAwake() override {
        const bool isClosed = APIData::configFilter.maintenancePurchase();
        const std::vector<Product> products = PurchaseManager::instance()->ProductItemAll();
        mainte->SetActive(isClosed);
        mainteText->SetText(PurchaseManager::MaintenancePurchaseMessage());
        // Maintenance comes first and hides both other panels. Otherwise the list appears if there
        // are products and the failure panel if there are none, so exactly one of the three is
        // visible.
        purchase->SetActive(!isClosed && !products.empty());
        initializeFailure->SetActive(!isClosed && products.empty());
        purchaseItemBase->SetActive(false);
        if (!isClosed) BuildRows(products);

        Manager::Audio::PlayVOICE(VoiceList::pibbo_155);
        // The callback is looked up when the button is used, not now, so one that is set while the
        // shop is open is still called.
        buttonModalClose->closeAction = [] { Call(PurchaseManager::instance()->purchaseCloseCallback); };
    }

    // Not when it comes back after another dialog: a purchase that the server rejects would go round for ever.
    void OnInit() override {
        // The exchange returns the old value and leaves true behind, so only the first showing
        // passes. The flag lies in the form and not in this object, which ties it to the opening
        // of the shop.
        if (!std::exchange(form->wasShown, true)) PurchaseManager::instance()->PendingPurchaseExecute();
    }

    void BuildRows(const std::vector<Product>& products) const {
        for (std::size_t i = 0; i < products.size(); ++i) {
            const auto item = Instantiate(purchaseItemBase, transformPurchaseItem)->GetComponent<PurchaseItem>();
            item->UpdateItem(products[i]);
            // The position in the list serves as the rank, so the heaps grow with the price only
            // if the products come cheapest first.
            item->ShowHeap(i);
        }
    }
};

REGISTER_COMPONENT(PurchaseItem);
REGISTER_MODAL(ModalPurchaseShop);

}  // namespace Zd::View
