#pragma once

// The device's store, as a provided service. No money moves: a sheet asks whether to buy. A purchase is kept in a file
// until it is confirmed, and is delivered again after each initialisation. Every answer comes on a later frame.

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "Runtime/Enum.h"
#include "Runtime/Ref.h"
#include "Runtime/Task.h"

namespace Platform {

NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string localizedTitle;
    std::string localizedPrice;
    // Of a delivered purchase.
    std::string transactionId;
    std::string receipt;
};

class IStoreListener : public Runtime::Mortal {
public:
    virtual void OnInitialized(std::vector<Product> products) = 0;
    virtual void OnInitializeFailed() = 0;
    // The purchase stays unconfirmed.
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class Store {
public:
    struct Offer {
        std::string title;
        int yen = 0;
    };
    // What the store has on sale under an id.
    using Listing = std::function<std::optional<Offer>(const std::string& storeSpecificId)>;

    Store(std::filesystem::path file, Listing listing);

    void Initialize(Runtime::Ref<IStoreListener> listener, std::vector<ProductDefinition> definitions);
    void InitiatePurchase(const Product& product);
    void ConfirmPendingPurchase(const Product& product);

    int UnconfirmedCount() const { return static_cast<int>(unconfirmed_.size()); }

    // For tests: whether an initialisation succeeds, and how the next purchase that is accepted goes wrong.
    bool isOpen = true;
    std::optional<PurchaseFailureReason> nextFailure;
    bool spoilsNextReceipt = false;

private:
    struct Purchase {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    Runtime::Task<> Connect(std::vector<ProductDefinition> definitions);
    Runtime::Task<> Settle(Product product, std::optional<PurchaseFailureReason> failure);
    Product Describe(const ProductDefinition& definition) const;
    const Purchase* FindUnconfirmed(const Product& product) const;
    void Charge(const Product& product);
    void DeliverIfHeld(Product product) const;
    void Save() const;

    std::filesystem::path file_;
    Listing listing_;
    Runtime::Ref<IStoreListener> listener_;
    std::vector<Purchase> unconfirmed_;
};

}  // namespace Platform
