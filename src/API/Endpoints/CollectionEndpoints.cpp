/*
 * Hands the four costume and companion endpoint types to one registration object.
 */
#include "API/Endpoints/CollectionEndpoints.h"

#include "API/Request/EndpointRegistry.h"

namespace Zd::API {

const RegisterEndpoints<APIUserCosplayEquip, APIUserCosplayLevelup, APIUserSupporterEquip, APIUserSupporterLevelup>
    registered;

}  // namespace Zd::API
