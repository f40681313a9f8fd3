#pragma once

// The dialogs round the paid currency, and the one that says that an advertisement failed.

#include "Common/Prelude.h"
#include "Platform/Store/Store.h"

namespace Zd::View {

// ---- The shop and the ends of a purchase

struct ModalPurchaseShopForm {
    static constexpr auto layout = "ModalPurchaseShop";
    // The shop's own note that it is coming back after another dialog.
    bool wasShown = false;
};

struct ModalPurchaseShopResultForm {
    static constexpr auto layout = "ModalPurchaseShopResult";
    Platform::Product product;
    // Whether the purchase was resumed.
    bool isPendingPruchase = false;
};

inline constexpr int purchaseRejectedByServer = 999;

struct ModalPurchaseShopResultErrorForm {
    static constexpr auto layout = "ModalPurchaseShopResultError";
    Platform::Product product;
    // The number of the store's reason, or purchaseRejectedByServer.
    int reaseon = 0;
};

// ---- The checks before a purchase

struct ModalPurchaseMaintenanceForm {
    static constexpr auto layout = "ModalPurchaseMaintenance";
};

struct ModalPurchaseLimitAgeForm {
    static constexpr auto layout = "ModalPurchaseLimitAge";
};

struct ModalPurchaseLimitUpperForm {
    static constexpr auto layout = "ModalPurchaseLimitUpper";
};

struct ModalPurchaseLimitOverForm {
    static constexpr auto layout = "ModalPurchaseLimitOver";
    int buyPrice = 0;
};

struct ModalPurchaseNonAdultForm {
    static constexpr auto layout = "ModalPurchaseNonAdult";
    // Only after consent.
    Action closeCalback;
};

struct ModalPurchaseCalcForm {
    static constexpr auto layout = "ModalPurchaseCalc";
    // Only after the right answer.
    Action closeCalback;
};

// ---- Those that other screens open

// Too few balls; it leads to the shop.
struct ModalPurchasePaymentConfirmForm {
    static constexpr auto layout = "ModalPurchasePaymentConfirm";
    bool isPaid = false;
};

struct ModalPurchaseLegalForm {
    static constexpr auto layout = "ModalPurchaseLegal";
};

struct ModalUseHistoryForm {
    static constexpr auto layout = "ModalUseHistory";
};

struct ModalPaymentInfoForm {
    static constexpr auto layout = "ModalPaymentInfo";
};

struct ModalAdErrorForm {
    static constexpr auto layout = "ModalAdError";
};

}  // namespace Zd::View
