/*
 * Turns the store's events into state that the manager reads: the product list, the pending
 * purchases and the latest status. A purchase goes from Initiate to Pending on delivery and to
 * Complete on confirmation, or to Failed. The product list also marks whether the store is ready.
 * There is one status for all products, so it tells only of the last event.
 */
#include "Corvane/InAppStore/StoreListener.h"

#include "Runtime/Provided.h"

namespace Corvane::Library::InAppStore {

using Platform::Store;
using Runtime::Provided;

std::optional<Product> FindProduct(const std::vector<Product>& products, const std::string& productId) {
    for (const Product& product : products) {
        if (product.definition.id == productId) return product;
    }
    return std::nullopt;
}

StoreListener::StoreListener(std::vector<Platform::ProductDefinition> productDefinitions,
                             PurchaseFailedCallback purchaseFailed)
    : purchaseFailed_(std::move(purchaseFailed)) {
    // Called in the body, when all members are set up, so a store that answers during the call
    // finds them ready.
    Provided<Store>().Initialize(this, std::move(productDefinitions));
}

std::vector<Product> StoreListener::ProductItemAll() const {
    // Filtered in a copy: products_ keeps the unavailable products, and InAppStoreIdToProduct
    // still finds them.
    std::vector<Product> products = products_.value_or(std::vector<Product>());
    std::erase_if(products, [](const Product& product) { return !product.availableToPurchase; });
    return products;
}

std::optional<Product> StoreListener::InAppStoreIdToProduct(const std::string& productId) const {
    return products_ ? FindProduct(*products_, productId) : std::nullopt;
}

void StoreListener::OnInitiatePurchase(const Product& product) {
    // Set before the call, so that an answer during it is not overwritten with Initiate.
    processPurchaseStatus = ProcessPurchaseStatus::Initiate;
    Provided<Store>().InitiatePurchase(product);
}

void StoreListener::ProcessPurchase(const Product& product) {
    // A repeated delivery replaces the earlier one and moves to the end: with a and b pending,
    // another a leaves b, a.
    RemovePending(product.definition.id);
    pendingProducts.push_back(product);
    processPurchaseStatus = ProcessPurchaseStatus::Pending;
}

void StoreListener::ConfirmPendingPurchase(const Product& product) {
    processPurchaseStatus = ProcessPurchaseStatus::Complete;
    if (!IsInitialized()) return;
    RemovePending(product.definition.id);
    Provided<Store>().ConfirmPendingPurchase(product);
}

void StoreListener::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    // A failure reported by the store drops the pending entry, whereas the manager's
    // PurchaseFailed called directly leaves the list alone.
    RemovePending(product.definition.id);
    processPurchaseStatus = ProcessPurchaseStatus::Failed;
    // Comes last, since the callback may start another purchase, whose Initiate must not be
    // overwritten with Failed.
    purchaseFailed_(product, reason);
}

void StoreListener::RemovePending(const std::string& productId) {
    std::erase_if(pendingProducts, [&](const Product& pending) { return pending.definition.id == productId; });
}

}  // namespace Corvane::Library::InAppStore
