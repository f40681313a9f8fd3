#pragma once

// Stands between the game and the store. It never decides whether a purchase is granted: it hands each delivered one
// to the game, and confirms it only when the game says so.

#include "Corvane/InAppStore/StoreListener.h"
#include "Service/ServiceBase.h"

namespace Corvane::Library::InAppStore {

struct InAppStoreProduct {
    void AddProductDefinition(const std::string& productId, Platform::ProductType type) {
        productDefinitions.push_back({productId, productId, type});
    }

    std::vector<Platform::ProductDefinition> productDefinitions;
};

class InAppStoreManager : public Zd::Service::ServiceBase<InAppStoreManager> {
public:
    static constexpr auto objectName = "InAppStoreManager__";

    using PurchaseResultCallback = std::function<void(const Product&)>;

    // A start that has failed has been told to the failure callback; one that met another purchase has not.
    enum class StartResult { Started, Failed, Busy };

    // A second call changes nothing. The store is asked in the next frame.
    static void Initialize(InAppStoreProduct storeProduct, PurchaseResultCallback purchaseResult,
                           PurchaseFailedCallback purchaseFailed);
    static void PurchaseDestroy() { ShutDown(); }

    static bool IsInitialized() { return Listener() && Listener()->IsInitialized(); }
    static std::vector<Product> ProductItemAll();
    static std::vector<Product> PendingProducts();
    static InAppStore::ProcessPurchaseStatus ProcessPurchaseStatus();

    static StartResult InitiatePurchase(const std::string& productId);
    // Hands that product's delivered purchase to the result callback in the next frame, if it is still pending.
    static void PurchaseExecute(const std::string& productId);

    // Both end the purchase in progress. One that has failed stays pending.
    static void PurchaseComplete(const Product& product);
    static void PurchaseFailed(const Product& product, PurchaseFailureReason reason);

private:
    static StoreListener* Listener() { return instance ? instance->store_.get() : nullptr; }
    static std::optional<PurchaseFailureReason> AskStore(const std::string& productId);

    void Start() override;
    void OnDestroy() override { store_.reset(); }
    Runtime::Routine HandOver(std::string productId);

    InAppStoreProduct storeProduct_;
    PurchaseResultCallback onPurchaseResult_;
    PurchaseFailedCallback onPurchaseFailed_;
    std::unique_ptr<StoreListener> store_;
    bool isPurchaseInProgress_ = false;
};

}  // namespace Corvane::Library::InAppStore
