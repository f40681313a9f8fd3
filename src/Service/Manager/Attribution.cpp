/*
 * Starts the attribution service with options from the layout and the app token from the settings,
 * and sends events to it. A sale looks up its product, picks a token by the product's id and sends
 * the price twice, once under that token and once under the one that all such products share.
 */
#include "Service/Manager/Attribution.h"

#include "API/Master/ShopTables.h"
#include "Common/Prelude.h"
#include "Common/Util.h"
#include "Platform/Cloud/Attribution.h"

namespace Zd::Service {
namespace {

// The revenue token of a product, or the empty text.
std::string AttributionRevenueTrackEvent(const PaymentProductEntity& product) {
    using namespace AttributionConfig;
    static constexpr std::array tokens{sales1, sales2, sales3, sales4, sales5, sales6};
    // Ids start at 1: id 1 takes sales1 and id 6 takes sales6, while 0 or 7 gives the empty text,
    // on which the caller sends nothing.
    return product.id >= 1 && product.id <= std::ssize(tokens) ? tokens[product.id - 1].Get() : "";
}

}  // namespace

class AttributionInitializer : public Component {
    void Configure(const LayoutNode& node) override {
        node.Read("eventBuffering", configuration_.eventBuffering);
        node.Read("sendInBackground", configuration_.sendInBackground);
        node.Read("launchDeferredDeeplink", configuration_.launchDeferredDeeplink);
    }

    void Start() override {
        configuration_.appToken = AttributionConfig::appToken;
        // A release app reports as production and keeps its log quiet; other builds do neither.
        configuration_.isProduction = configuration_.isLogSuppressed = Util::IsReleaseApp();
        Platform::Attribution::Start(configuration_);
    }

    Platform::Attribution::Configuration configuration_;
};

REGISTER_COMPONENT(AttributionInitializer);

void Manager::Attribution::TrackEvent(const std::string& eventToken) {
    Platform::Attribution::Track(eventToken);
}

void Manager::Attribution::RevenueTrackEvent(const std::string& productId, const std::string& transactionId) {
    const auto product = APIData::paymentProductHolder.GetByProductCode(productId);
    const std::string token = AttributionRevenueTrackEvent(*product);
    if (token.empty()) return;

    const auto track = [&](const std::string& eventToken, const std::string& transaction) {
        Platform::Attribution::Track(eventToken, {{product->price, AttributionConfig::revenueCurrency, transaction}});
    };
    // The prefixes keep the two ids of one purchase apart: transaction 42 becomes REVENUE_42 and
    // PLATFORM_42.
    track(token, Format("REVENUE_{0}", transactionId));
    track(AttributionConfig::salesPlatform, Format("PLATFORM_{0}", transactionId));
}

}  // namespace Zd::Service
