#pragma once

// The kinds of mission that a run can follow. A kind's number is its row's id; the first is "no mission".

#include "Runtime/Enum.h"

namespace Zd::Common::Mission {

NAMED_ENUM(MissionId, ID_000, ID_001, ID_002, ID_003, ID_004, ID_005, ID_006, ID_007, ID_008, ID_009, ID_010, ID_011,
           ID_012, ID_013, ID_014, ID_015, ID_016, ID_017, ID_018, ID_019, ID_020);

}  // namespace Zd::Common::Mission
