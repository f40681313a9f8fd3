/*
 * Names the session and account endpoint types as template arguments of one registration object, a
 * constant at namespace scope.
 */
#include "API/Endpoints/AccountEndpoints.h"

#include "API/Request/EndpointRegistry.h"

namespace Zd::API {

const RegisterEndpoints<APIInit, APIUserRegister, APIUserOptionSave, APIUserNameChange, APIUserDeviceChangeStart,
                        APIUserDeviceChangeEnd, APITermsAgree, APIServerDatetime, APIServerUnixtime, APIClientReport>
    registered;

}  // namespace Zd::API
