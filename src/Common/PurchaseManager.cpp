/*
 * Carries a purchase from the player's checks to the server's verdict. PurchaseExec either opens a
 * dialog or starts the store purchase; WaitPendingPurchase then watches for the product and
 * executes it. The callback registered in Awake leads to APIPayment, which reports the receipt and
 * completes or fails the purchase by the flags the answer left on the ResponseEvent board.
 * PendingPurchaseExecute joins this path at the execution step, for deliveries left over from
 * before.
 */
#include "Common/PurchaseManager.h"

#include "API/Endpoints/ShopEndpoints.h"
#include "API/Master/ConfigFilter.h"
#include "API/Master/ShopTables.h"
#include "Common/ResponseEvent.h"
#include "Corvane/InAppStore/InAppStoreManager.h"
#include "Model/PurchaseLimitLogicZd.h"
#include "Service/Manager/Attribution.h"
#include "Service/Manager/Modals.h"
#include "Service/RequestConnectService.h"
#include "View/Shop/ShopForms.h"

namespace Zd::Common {
namespace {

using namespace Corvane::Library::InAppStore;
using namespace Model::PurchaseLimitLogicZd;
using namespace View;

// Wraps a form of any type in one shared pointer type, so that forms of different dialogs fit into
// one array.
template <class Form>
SharedForm Held(Form form) {
    return std::make_shared<HeldForm<Form>>(std::move(form));
}

// The form of the first check that holds, or none. The last two let the player go on.
SharedForm FirstObstacle(const Product& product, bool isCheckMinors) {
    const UserEntity& user = *APIData::userHolder.GetLoginUser();
    const int price = APIData::paymentProductHolder.GetByProductCode(product.definition.id)->price;
    const auto checkAgain = [&](bool checksMinors) -> Action {
        // Going on runs the whole list of checks again. A minor without a cleared calculation test
        // first sees the minors dialog; agreeing comes back with false, which skips that dialog
        // and reaches the calculation one, and that passes the false along. The product is
        // captured by value because the dialog outlives this call.
        return [product, checksMinors] { PurchaseManager::instance()->PurchaseExec(product, checksMinors); };
    };
    // The forms are all built before a condition is looked at, so building one must have no effect
    // of its own. The order of the rows decides which dialog wins when several conditions hold.
    const std::pair<bool, SharedForm> checks[] = {
        {APIData::configFilter.maintenancePurchase(), Held(ModalPurchaseMaintenanceForm{})},
        {user.IsAgeLimitForPurchase(), Held(ModalPurchaseLimitAgeForm{})},
        {!IsPurchaseUpper(user, price), Held(ModalPurchaseLimitUpperForm{})},
        {!IsPurchase(user, price), Held(ModalPurchaseLimitOverForm{price})},
        {isCheckMinors && user.IsMinors(), Held(ModalPurchaseNonAdultForm{checkAgain(false)})},
        {user.calcTestStatus.Get() != UserEntity::CalcTestStatusEnum::Clear,
         Held(ModalPurchaseCalcForm{checkAgain(isCheckMinors)})},
    };
    for (const auto& [holds, form] : checks) {
        if (holds) return form;
    }
    return nullptr;
}

// Serves both as the store's failure callback and for a busy store. ConnectEnd answers the
// ConnectStart made in StartStorePurchase.
void PurchaseCallbackFailure(const Product& product, PurchaseFailureReason reason) {
    Manager::Modal::Create(ModalPurchaseShopResultErrorForm{product, static_cast<int>(reason)});
    Manager::Request::ConnectEnd();
}

enum class Verdict { Granted, Rejected, Unclear };

// Takes the payment event of the answer just read off the board.
Verdict TakeVerdict() {
    // Both flags are cleared before either is judged, so none is left for a later answer. If both
    // were up, the grant would win.
    const bool isGranted = std::exchange(ResponseEvent::PaymentSuccess.paymentSuccess, false);
    const bool isRejected = std::exchange(ResponseEvent::PaymentFailed.paymentFailuer, false);
    if (isGranted) return Verdict::Granted;
    return isRejected ? Verdict::Rejected : Verdict::Unclear;
}

Task<Verdict> Report(std::string receipt) {
    // Drops flags left by an earlier answer, which would otherwise count as the verdict on this
    // receipt.
    TakeVerdict();
    APIPaymentGooglePlay api;
    api.payload = ToBytes(receipt);
    try {
        co_await api.SendRequest();
    } catch (...) {
        ReportUnobserved();
        // A request that failed proves nothing, so its flags are dropped too and the final call
        // finds none, giving Unclear.
        TakeVerdict();
    }
    co_return TakeVerdict();
}

}  // namespace

void PurchaseManager::Awake() {
    InAppStoreProduct products;
    for (const auto& row : APIData::paymentProductHolder.all.entities) {
        // Consumable, so that the same product can be bought again after it is completed.
        products.AddProductDefinition(row->productCodeGooglePlayStore, Platform::ProductType::Consumable);
    }
    const auto purchaseCallback = [self = Ref(this)](const Product& product) { Forget(self->APIPayment(product)); };
    InAppStoreManager::Initialize(std::move(products), purchaseCallback, PurchaseCallbackFailure);
}

void PurchaseManager::OnDestroy() {
    InAppStoreManager::PurchaseDestroy();
}

bool PurchaseManager::IsInitialize() const {
    return InAppStoreManager::IsInitialized();
}

std::vector<Product> PurchaseManager::ProductItemAll() const {
    return InAppStoreManager::ProductItemAll();
}

std::string PurchaseManager::MaintenancePurchaseMessage() {
    return APIData::configFilter.maintenancePurchaseMessage();
}

void PurchaseManager::PurchaseExec(const Product& product, bool isCheckMinors) {
    const SharedForm obstacle = FirstObstacle(product, isCheckMinors);
    obstacle ? Manager::Modal::Create(obstacle) : StartStorePurchase(product);
}

void PurchaseManager::StartStorePurchase(const Product& product) {
    using enum InAppStoreManager::StartResult;
    Manager::Request::ConnectStart();
    const auto result = InAppStoreManager::InitiatePurchase(product.definition.id);
    if (result == Busy) PurchaseCallbackFailure(product, PurchaseFailureReason::ExistingPurchasePending);
    if (result == Started) StartRoutine(WaitPendingPurchase(product.definition.id));
}

// The status is shared by all purchases, so the delivery is told by the product's own entry.
Routine PurchaseManager::WaitPendingPurchase(std::string productId) {
    using enum ProcessPurchaseStatus;
    while (true) {
        co_await NextFrame();
        const auto status = InAppStoreManager::ProcessPurchaseStatus();
        if (status == Failed) co_return;
        // Both conditions are needed. If another product moved the status on while this one is not
        // in the list, the loop waits for a further frame.
        if (status != Initiate && FindProduct(InAppStoreManager::PendingProducts(), productId)) break;
    }
    // Must come before the execution, because APIPayment reads the flag to tell a fresh purchase
    // from a resumed one.
    isPendingPruchase_ = false;
    InAppStoreManager::PurchaseExecute(productId);
}

bool PurchaseManager::IsPendingProduct() const {
    return !InAppStoreManager::PendingProducts().empty();
}

void PurchaseManager::PendingPurchaseExecute() {
    for (const Product& product : InAppStoreManager::PendingProducts()) {
        // A product whose report is still out is passed over. One call resumes at most one
        // product, the first that is free, and does nothing if there is none.
        if (reporting_.contains(product.definition.id)) continue;
        isPendingPruchase_ = true;
        return InAppStoreManager::PurchaseExecute(product.definition.id);
    }
}

Task<> PurchaseManager::APIPayment(Product product) {
    // The insertion fails when the id is already there, so a second callback during a report ends
    // here and the receipt is not sent twice at once.
    if (!reporting_.insert(product.definition.id).second) co_return;
    // Copied before the wait, since another purchase may change the shared flag while the answer
    // is on its way.
    const bool isResumed = isPendingPruchase_;
    const Verdict verdict = co_await Report(product.receipt);
    // Report turns a failed request into a verdict, so this line is reached then as well; a
    // leftover id would bar the product from being reported again.
    reporting_.erase(product.definition.id);

    switch (verdict) {
        case Verdict::Granted:
            Manager::Modal::Create(ModalPurchaseShopResultForm{product, isResumed});
            InAppStoreManager::PurchaseComplete(product);
            Manager::Attribution::RevenueTrackEvent(product.definition.id, product.transactionId);
            break;
        case Verdict::Rejected:
            Manager::Modal::Create(ModalPurchaseShopResultErrorForm{product, purchaseRejectedByServer});
            InAppStoreManager::PurchaseFailed(product, PurchaseFailureReason::SignatureInvalid);
            break;
        // No dialog opens here and the purchase is not completed, as nobody has said whether the
        // balls were granted.
        case Verdict::Unclear: InAppStoreManager::PurchaseFailed(product, PurchaseFailureReason::Unknown); break;
    }
}

}  // namespace Zd::Common
