/*
 * Turns the start of the service and each event into one line for the provided Journal. Nothing is
 * kept from one call to the next.
 */
#include "Platform/Cloud/Attribution.h"

#include "Platform/Journal.h"
#include "Runtime/Format.h"
#include "Runtime/Provided.h"

namespace Platform::Attribution {

using namespace Runtime;

// The application's token is the account's key, so it stays out of the journal.
void Start(const Configuration& configuration) {
    Provided<Journal>().Record(Format("attribution start {0} quiet={1} background={2} buffering={3} deeplink={4}",
                                      configuration.isProduction ? "production" : "sandbox",
                                      configuration.isLogSuppressed, configuration.sendInBackground,
                                      configuration.eventBuffering, configuration.launchDeferredDeeplink));
}

void Track(const std::string& eventToken, const std::optional<Revenue>& revenue) {
    // An event "abc" with a revenue of 120, "JPY" and "t1" becomes "attribution event abc 120 JPY
    // t1"; without revenue the line ends after "abc".
    std::string line = "attribution event " + eventToken;
    if (revenue) line += Format(" {0} {1} {2}", revenue->amount, revenue->currency, revenue->transactionId);
    Provided<Journal>().Record(line);
}

}  // namespace Platform::Attribution
