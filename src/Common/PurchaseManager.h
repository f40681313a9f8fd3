#pragma once

// Buying balls: the checks, the store, the report to the server, which alone grants them, and the result. Its first use
// registers the catalogue's products with the store, so the tables must be there.

#include <set>

#include "Common/Singleton.h"
#include "Platform/Store/Store.h"

namespace Zd::Common {

class PurchaseManager : public Singleton<PurchaseManager> {
public:
    using Product = Platform::Product;

    // Whether the store has answered.
    bool IsInitialize() const;
    std::vector<Product> ProductItemAll() const;

    // Opens the dialog of the first check that holds, or else the store's sheet.
    void PurchaseExec(const Product& product, bool isCheckMinors = true);

    // A purchase that the store delivered and no report has confirmed, and its resumption.
    bool IsPendingProduct() const;
    void PendingPurchaseExecute();

    static std::string MaintenancePurchaseMessage();

    // Run by the shop's close button. Whoever sets it clears it.
    Action purchaseCloseCallback;

private:
    void Awake() override;
    void OnDestroy() override;
    void StartStorePurchase(const Product& product);
    Routine WaitPendingPurchase(std::string productId);
    Task<> APIPayment(Product product);

    bool isPendingPruchase_ = false;
    // The products whose reports are on their way.
    std::set<std::string> reporting_;
};

}  // namespace Zd::Common
