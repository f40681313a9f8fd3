/*
 * Fills the fields common to endpoints from the app's stored state at construction, and packs
 * whatever the fields hold at the time of sending into one map.
 */
#include "API/Request/APIBase.h"

#include "API/Request/APIRequestControler.h"
#include "Common/AppParmanentData.h"

namespace Zd::API {

namespace AppParmanentData = Common::AppParmanentData;

APIBase::APIBase() {
    appVersion = AppParmanentData::appVersion();
    masterVersion = AppParmanentData::masterVersion;
    abVersion = AppParmanentData::abVersion;
    playerid = AppParmanentData::playerId.Get();
}

Runtime::Bytes APIBase::GetBodyBinary() const {
    APIRequestMessagePackBuffer writer;
    // The header announces the number of pairs, so it must match what WritePairs writes, or a
    // reader would run past the map or stop short of its end.
    writer.WriteMapHeader(static_cast<int>(Fields().size()));
    WritePairs(writer);
    return writer.ToByteArray();
}

void APIBase::SendRequestIgnoreReaction(bool animation) const {
    Runtime::Forget(APIRequestControler::RequestApi(Snapshot().MakeWebRequest(0), animation));
}

APIBaseWithTokens::APIBaseWithTokens() {
    token = AppParmanentData::token.Get();
    sessionToken = AppParmanentData::sessionToken;
}

}  // namespace Zd::API
