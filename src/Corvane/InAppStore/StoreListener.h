#pragma once

// Hears the store, and keeps each purchase that it delivers until that is confirmed.

#include "Platform/Store/Store.h"

namespace Corvane::Library::InAppStore {

using Platform::Product;
using Platform::PurchaseFailureReason;

enum class ProcessPurchaseStatus { None, Initiate, Pending, Complete, Failed };

using PurchaseFailedCallback = std::function<void(const Product&, PurchaseFailureReason)>;

class StoreListener : public Platform::IStoreListener {
public:
    // Starts the store's initialisation.
    StoreListener(std::vector<Platform::ProductDefinition> productDefinitions, PurchaseFailedCallback purchaseFailed);

    bool IsInitialized() const { return products_.has_value(); }
    // Those that can be bought, in the store's order.
    std::vector<Product> ProductItemAll() const;
    std::optional<Product> InAppStoreIdToProduct(const std::string& productId) const;

    void OnInitiatePurchase(const Product& product);
    void ConfirmPendingPurchase(const Product& product);

    // In the order of delivery, one for each product id.
    std::vector<Product> pendingProducts;
    ProcessPurchaseStatus processPurchaseStatus = ProcessPurchaseStatus::None;

private:
    void OnInitialized(std::vector<Product> products) override { products_ = std::move(products); }
    void OnInitializeFailed() override { products_.reset(); }
    void ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
    void RemovePending(const std::string& productId);

    PurchaseFailedCallback purchaseFailed_;
    std::optional<std::vector<Product>> products_;
};

std::optional<Product> FindProduct(const std::vector<Product>& products, const std::string& productId);

}  // namespace Corvane::Library::InAppStore
