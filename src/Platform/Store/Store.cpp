/*
 * A trial store that takes no money: it asks with a sheet, makes up a receipt and holds the
 * purchase in a file until it is confirmed. Initialize must come first, as it sets the listener
 * that hears the results. A purchase goes from InitiatePurchase through Settle, which charges, to
 * DeliverIfHeld, and ConfirmPendingPurchase removes it. One left unconfirmed is delivered again
 * after the next Initialize, so the listener can meet the same transaction twice.
 */
#include "Platform/Store/Store.h"

#include <algorithm>
#include <random>

#include "Platform/Overlays/Overlays.h"
#include "Runtime/Files.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Runtime/Wait.h"

namespace Platform {
namespace {

using namespace Runtime;

// Not from the game's seeded numbers, which would repeat an id in the next launch.
std::string NewTransactionId() {
    std::random_device source;
    return Format("{0}-{1}-{2}", std::int64_t{source()}, std::int64_t{source()}, std::int64_t{source()});
}

}  // namespace

// The file has one line for each purchase: product, transaction and receipt, with tabs between.
Store::Store(std::filesystem::path file, Listing listing) : file_(std::move(file)), listing_(std::move(listing)) {
    // A missing file reads as empty. With no line end at all, rfind gives npos, which wraps to 0
    // when 1 is added, so no text is taken.
    const std::string text = TryReadFile(file_).value_or("");
    // A line without its end holds half a receipt, which the server would refuse at every visit to Home.
    for (const std::string& line : Split(text.substr(0, text.rfind('\n') + 1), "\n")) {
        const auto parts = Split(line, "\t");
        // A line of another shape is skipped, and is gone from the file after the next Save.
        if (parts.size() == 3) unconfirmed_.push_back({parts[0], parts[1], parts[2]});
    }
}

void Store::Save() const {
    std::string text;
    for (const Purchase& held : unconfirmed_) {
        text += Format("{0}\t{1}\t{2}\n", held.productId, held.transactionId, held.receipt);
    }
    SaveFile(file_, text, FileAccess::OwnerOnly);
}

void Store::Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> definitions) {
    listener_ = std::move(listener);
    Forget(Connect(std::move(definitions)));
}

Task<> Store::Connect(std::vector<ProductDefinition> definitions) {
    // The wait keeps the listener from being called inside Initialize. It may have gone by the
    // next frame, so it is checked after the wait.
    co_await NextFrame();
    if (!listener_) co_return;
    if (!isOpen) co_return listener_->OnInitializeFailed();

    std::vector<Product> products;
    products.reserve(definitions.size());
    for (const ProductDefinition& definition : definitions) products.push_back(Describe(definition));
    listener_->OnInitialized(products);
    // Held purchases follow OnInitialized, so the listener has the products before it is handed a
    // purchase of one.
    for (const Product& product : products) DeliverIfHeld(product);
}

Product Store::Describe(const ProductDefinition& definition) const {
    const std::optional<Offer> offer = listing_(definition.storeSpecificId);
    if (!offer) return {.definition = definition};
    // The price is grouped by thousands: 1200 yen gives ￥1,200.
    return {.definition = definition,
            .availableToPurchase = true,
            .localizedTitle = offer->title,
            .localizedPrice = Format("￥{0:#,0}", offer->yen)};
}

void Store::InitiatePurchase(const Product& product) {
    // What is paid for and still held is delivered again, not sold twice.
    if (FindUnconfirmed(product)) return Forget(Settle(product, std::nullopt));
    ShowSheet({.title = "ストア",
               .message = product.localizedTitle + "\n" + product.localizedPrice,
               .note = "おためしのストアです。お金はかかりません。",
               .accept = "購入する",
               .decline = "キャンセル",
               .onAnswer = [this, product](bool accepted) {
                   // Only an accepted purchase uses up nextFailure; a cancelled one leaves it for
                   // the next.
                   Forget(Settle(product, accepted ? std::exchange(nextFailure, std::nullopt)
                                                   : PurchaseFailureReason::UserCancelled));
               }});
}

// Takes its arguments by value, because the coroutine runs on after the caller's own have gone.
Task<> Store::Settle(Product product, std::optional<PurchaseFailureReason> failure) {
    try {
        if (!failure && !FindUnconfirmed(product)) Charge(product);
    } catch (const FileError&) {
        // Charge adds the purchase before it saves, so when saving fails the last entry is the one
        // to take back. Left there, it would be delivered later although it was reported as
        // failed.
        unconfirmed_.pop_back();
        failure = PurchaseFailureReason::Unknown;
    }
    // The purchase is already on file here, so if the listener goes during the wait, a later
    // Connect delivers it.
    co_await NextFrame();
    if (!listener_) co_return;
    failure ? listener_->OnPurchaseFailed(product, *failure) : DeliverIfHeld(product);
}

void Store::Charge(const Product& product) {
    const std::string& id = product.definition.storeSpecificId;
    const std::string transaction = NewTransactionId();
    const std::string receipt = R"({"productId":")" + id + R"(","transactionId":")" + transaction + R"("})";
    // The flag is cleared as it is read, so it spoils one receipt only.
    unconfirmed_.push_back({id, transaction, std::exchange(spoilsNextReceipt, false) ? "spoilt" : receipt});
    Save();
}

// The pointer leads into the vector, so it holds only until a purchase is added or removed.
const Store::Purchase* Store::FindUnconfirmed(const Product& product) const {
    const auto found = std::ranges::find(unconfirmed_, product.definition.storeSpecificId, &Purchase::productId);
    return found == unconfirmed_.end() ? nullptr : &*found;
}

// The product is a copy, so the transaction and receipt filled in here do not reach the caller's.
void Store::DeliverIfHeld(Product product) const {
    const Purchase* held = FindUnconfirmed(product);
    if (!held) return;
    product.transactionId = held->transactionId;
    product.receipt = held->receipt;
    // The listener may confirm inside this call, which erases the entry that `held` points to, so
    // nothing may read it afterwards.
    listener_->ProcessPurchase(product);
}

void Store::ConfirmPendingPurchase(const Product& product) {
    // Matched by transaction, not by product, so confirming a purchase a second time cannot remove
    // a newer one of the same product.
    std::erase_if(unconfirmed_, [&](const Purchase& held) { return held.transactionId == product.transactionId; });
    Save();
}

}  // namespace Platform
