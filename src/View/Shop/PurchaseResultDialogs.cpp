// The two dialogs that end a purchase.

#include "API/Master/ShopTables.h"
#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "Service/Modal/Modal.h"
#include "UI/Items/InventoryImage.h"
#include "View/Shop/ShopForms.h"

namespace Zd::View {

// The three facts come from different places: the amount bought from the product's master row, the
// balance from the logged-in user, and the resumed flag from the form.
class ModalPurchaseShopResult : public Modal<ModalPurchaseShopResultForm> {
    Bound<Object> resume{this, "resume"};
    Bound<InventoryImage> inventoryImage{this, "inventoryImage"};
    Bound<Text> textBuyCount{this, "textBuyCount"};
    Bound<Text> textUserPurchase{this, "textUserPurchase"};

    void OnInit() override {
        const auto row = APIData::paymentProductHolder.GetByProductCode(form->product.definition.id);
        // The balance is read once and not watched, so the user's row must already hold the new
        // total when this dialog opens.
        textUserPurchase->SetText(ToStringComma(APIData::userHolder.GetLoginUser()->ball));
        textBuyCount->SetText(Format("x{0}", row->takeBallPaid));
        resume->SetActive(form->isPendingPruchase);
        inventoryImage->SetInventoryDetail({InventoryData::IdBall, 0}, true, true);
    }
};

class ModalPurchaseShopResultError : public Modal<ModalPurchaseShopResultErrorForm> {
    Bound<Text> textErrorCode{this, "textErrorCode"};

    static std::string Message(int reason) {
        // A store reason is added to a base, so reason 3 gives 411013. The server's rejection has
        // a fixed code of its own, since adding 999 to the base would give 412009.
        const int supportCode = reason == purchaseRejectedByServer ? 411999 : 411010 + reason;
        return Format("{0}\r\n\r\nサポートコード\r\n[{1}]", "おべるーんの購入に失敗しました", supportCode);
    }

    void OnInit() override { textErrorCode->SetText(Message(form->reaseon)); }
};

REGISTER_MODAL(ModalPurchaseShopResult);
REGISTER_MODAL(ModalPurchaseShopResultError);

}  // namespace Zd::View
