/*
 * Names the endpoints for presents, exchange, UFOs and histories as template arguments of one
 * registration object.
 */
#include "API/Endpoints/InventoryEndpoints.h"

#include "API/Request/EndpointRegistry.h"

namespace Zd::API {

const RegisterEndpoints<APIUserPresent, APIUserPresentReceive, APIUserPresentReceiveAll, APIBargainBuy, APIUfoCatch,
                        APIUfoTouch, APIUserEventInventoryHistory, APIUserEventHistory, APIUserActivityHistory>
    registered;

}  // namespace Zd::API
