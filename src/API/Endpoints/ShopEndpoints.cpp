/*
 * Registers the shop and advertisement endpoints and implements the Base64 codec for receipts,
 * which works in one direction only.
 */
#include "API/Endpoints/ShopEndpoints.h"

#include "API/Request/EndpointRegistry.h"
#include "Corvane/Cipher/Base64.h"

namespace Zd::API {

const RegisterEndpoints<APIPaymentGooglePlay, APIPaymentAppleAppStore, APICalcTestClear, APIAdBonusTake,
                        APIAdMovieReport>
    registered;

// Receipts occur in requests and not in answers, so reading one counts as an error.
Runtime::Bytes Wire::Base64::Read(Reader& /*reader*/) {
    throw Runtime::InvalidOperationError("This kind of field is only sent.");
}

void Wire::Base64::Write(Writer& writer, const Runtime::Bytes& bytes) {
    writer.WriteString(Corvane::Conversion::ToBase64(bytes));
}

}  // namespace Zd::API
