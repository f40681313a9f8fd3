/*
 * Lets one purchase run at a time and links the game's callbacks to a StoreListener.
 * InitiatePurchase sets isPurchaseInProgress_, and PurchaseComplete or PurchaseFailed must clear
 * it, or later starts are Busy. A delivered purchase waits in the listener until PurchaseExecute
 * hands it to the game, which ends it with PurchaseComplete. The listener exists from Start to
 * OnDestroy; outside that time the queries give empty results.
 */
#include "Corvane/InAppStore/InAppStoreManager.h"

namespace Corvane::Library::InAppStore {

using namespace Runtime;

void InAppStoreManager::Initialize(InAppStoreProduct storeProduct, PurchaseResultCallback purchaseResult,
                                   PurchaseFailedCallback purchaseFailed) {
    if (instance) return;
    StartUp();
    instance->storeProduct_ = std::move(storeProduct);
    instance->onPurchaseResult_ = std::move(purchaseResult);
    instance->onPurchaseFailed_ = std::move(purchaseFailed);
}

void InAppStoreManager::Start() {
    // Made here because Initialize fills storeProduct_ only after StartUp has made the instance.
    // Failures that the store reports later come back through PurchaseFailed too, and so clear the
    // flag.
    store_ = std::make_unique<StoreListener>(storeProduct_.productDefinitions, PurchaseFailed);
}

std::vector<Product> InAppStoreManager::ProductItemAll() {
    return Listener() ? Listener()->ProductItemAll() : std::vector<Product>();
}

std::vector<Product> InAppStoreManager::PendingProducts() {
    return Listener() ? Listener()->pendingProducts : std::vector<Product>();
}

ProcessPurchaseStatus InAppStoreManager::ProcessPurchaseStatus() {
    return Listener() ? Listener()->processPurchaseStatus : InAppStore::ProcessPurchaseStatus::None;
}

InAppStoreManager::StartResult InAppStoreManager::InitiatePurchase(const std::string& productId) {
    // Initialize must have run. The flag is set before the store is asked, so that a failure
    // reported during that call can clear it; set afterwards, it would stay on.
    if (std::exchange(instance->isPurchaseInProgress_, true)) return StartResult::Busy;
    const std::optional<PurchaseFailureReason> refusal = AskStore(productId);
    if (!refusal) return StartResult::Started;
    // The id may be unknown to the store, so the callback gets a product made from the id alone.
    PurchaseFailed({.definition = {productId, productId}}, *refusal);
    return StartResult::Failed;
}

// The try spans the whole body, so an exception from the store becomes a reason, and
// InitiatePurchase still clears the flag.
std::optional<PurchaseFailureReason> InAppStoreManager::AskStore(const std::string& productId) try {
    if (!IsInitialized()) return PurchaseFailureReason::PurchasingUnavailable;
    const std::optional<Product> product = Listener()->InAppStoreIdToProduct(productId);
    if (!product || !product->availableToPurchase) return PurchaseFailureReason::ProductUnavailable;
    Listener()->OnInitiatePurchase(*product);
    return std::nullopt;
} catch (const std::exception&) {
    return PurchaseFailureReason::Unknown;
}

void InAppStoreManager::PurchaseExecute(const std::string& productId) {
    if (instance) instance->StartRoutine(instance->HandOver(productId));
}

// The id is taken by value because the coroutine outlives the call.
Routine InAppStoreManager::HandOver(std::string productId) {
    co_await NextFrame();
    // Looked up after the wait, so a purchase confirmed in the meantime is not handed over again.
    const std::optional<Product> product = FindProduct(PendingProducts(), productId);
    if (product) onPurchaseResult_ ? onPurchaseResult_(*product) : PurchaseComplete(*product);
}

void InAppStoreManager::PurchaseComplete(const Product& product) {
    if (!Listener()) return;
    instance->isPurchaseInProgress_ = false;
    Listener()->ConfirmPendingPurchase(product);
}

void InAppStoreManager::PurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    if (!instance) return;
    // Cleared before the callback, which may then start a new purchase without meeting Busy.
    instance->isPurchaseInProgress_ = false;
    Zd::Call(instance->onPurchaseFailed_, product, reason);
}

}  // namespace Corvane::Library::InAppStore
