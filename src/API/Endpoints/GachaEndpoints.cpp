/*
 * Names the two lottery endpoints for one registration object.
 */
#include "API/Endpoints/GachaEndpoints.h"

#include "API/Request/EndpointRegistry.h"

namespace Zd::API {

const RegisterEndpoints<APIGachaPull, APIBoosterGachaPull> registered;

}  // namespace Zd::API
