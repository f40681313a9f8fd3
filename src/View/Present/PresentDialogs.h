#pragma once

// What came of receiving one present, or all: what arrived, the medals for surplus copies, and whether a limit cut it.

#include "API/Endpoints/InventoryEndpoints.h"
#include "Common/Prelude.h"

namespace Zd::View {

struct ModalPresentReceiveResultForm {
    static constexpr auto layout = "ModalPresentReceiveResult";
    Row<APIResponseValuesUserPresentReceive> presentReceive;
};

struct ModalPresentReceiveAllResultForm {
    static constexpr auto layout = "ModalPresentReceiveAllResult";
    int receiveCount = 0;
    int barterMedal = 0;
    int barterMedalDiscarded = 0;
};

}  // namespace Zd::View
