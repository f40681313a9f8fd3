/*
 * Plain settings and purchase details, which two free functions take and write to the journal.
 */
#pragma once

// The attribution service. Its events go to the journal.

#include <optional>
#include <string>

namespace Platform::Attribution {

struct Configuration {
    std::string appToken;
    bool isProduction = false;
    bool isLogSuppressed = false;
    bool sendInBackground = false;
    bool eventBuffering = true;
    bool launchDeferredDeeplink = false;
};

struct Revenue {
    // A whole number, journaled as it is given, with no conversion for the currency.
    int amount = 0;
    std::string currency;
    std::string transactionId;
};

void Start(const Configuration& configuration);
void Track(const std::string& eventToken, const std::optional<Revenue>& revenue = std::nullopt);

}  // namespace Platform::Attribution
