#pragma once

// What a pull of the booster gacha costs, for the three dialogs that offer one.

#include "API/Master/GachaTables.h"
#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "Service/Modal/ShowModal.h"
#include "View/Shop/ShopForms.h"

namespace Zd::View {

class BoosterPrice {
public:
    // A pull that replaces a held booster is cheaper.
    BoosterPrice(const BoosterGachaEntity& gacha, bool isExchange)
        : balls_(isExchange ? gacha.exchangeInventoryCount : gacha.inventoryCount) {}

    std::string ToString() const { return CountText(balls_); }

    // Whether the player has the balls. If not, the way to the shop is offered.
    bool Demand() const {
        if (APIData::userHolder.GetLoginUser()->ball >= balls_) return true;
        ShowModal<ModalPurchasePaymentConfirmForm>();
        return false;
    }

private:
    int balls_;
};

}  // namespace Zd::View
