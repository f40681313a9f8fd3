// Purchases of balls. No money moves: a receipt is the JSON that the desktop's stand-in store writes.

#include <algorithm>
#include <vector>

#include <openssl/evp.h>

#include "server/Rules/Items.h"

namespace Server {
namespace {

// An empty row if the payload is not a JSON object in Base64.
Row ReadReceipt(const std::string& payload) {
    // The zeroed buffer is one byte longer than the payload, so a zero is left after the decoded
    // text for the search below, even when the payload is empty.
    std::vector<unsigned char> text(payload.size() + 1);
    const auto* encoded = reinterpret_cast<const unsigned char*>(payload.data());
    // The length is checked before the decoder runs, which also keeps the cast to int in range.
    if (payload.size() > 4096 || EVP_DecodeBlock(text.data(), encoded, static_cast<int>(payload.size())) < 0) return {};
    // Base64 padding decodes to zero bytes, so the text ends at the first zero. Malformed JSON
    // yields a discarded value, not an exception, and so ends as the empty row.
    const Json receipt = Json::parse(text.begin(), std::ranges::find(text, 0), nullptr, /*allow_exceptions=*/false);
    return receipt.is_object() ? receipt.get<Row>() : Row();
}

void Purchase(Call& call, const char* codeColumn) {
    const Row receipt = ReadReceipt(call.request.Text("payload"));
    const Row* product = call.catalogue["payment_products"].Find({{codeColumn, receipt.Text("productId")}});
    const std::string transaction = receipt.Text("transactionId");
    if (!product || transaction.empty()) return call.answer.Announce("payment-failed");

    // Both balances are read before the claim. When the claim is refused nothing is granted, so
    // the before and after values are equal, yet the client still gets the success event.
    Row outcome{{"before_ball", Balance(call, Kind::Ball)}, {"before_ball_paid", Balance(call, Kind::BallPaid)}};
    if (call.store.ClaimPurchase(transaction)) {
        Grant(call, {Kind::BallPaid, 0, product->Int("take_ball_paid")}, {product->Text("name") + "を購入"});
        call.player.Notes().Add("paid_this_month", product->Int("price"));
    }
    outcome.Set({{"after_ball", Balance(call, Kind::Ball)}, {"after_ball_paid", Balance(call, Kind::BallPaid)}});
    call.answer.Announce("payment-success", outcome);
}

void ClearCalcTest(Call& call) {
    call.Account().Set({{"calc_test_status", "clear"}, {"calc_test_cleared", call.now}});
}

const Endpoints endpoints{
    {"payment_google_play", [](Call& call) { Purchase(call, "product_code_google_play_store"); }},
    {"payment_apple_app_store", [](Call& call) { Purchase(call, "product_code_apple_app_store"); }},
    {"calc_test_clear", ClearCalcTest},
};

}  // namespace
}  // namespace Server
