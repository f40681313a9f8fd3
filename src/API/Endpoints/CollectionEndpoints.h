#pragma once

// Equipping and levelling costumes and companions. A level-up names the present level and the price that was shown.

#include "API/Request/APIBase.h"

namespace Zd::API {

struct APIUserCosplayEquip : AbstractAPIBaseLogin<"user_cosplay_equip"> {
    Int cosplayId{this, "cosplay_id"};
};

struct APIUserCosplayLevelup : AbstractAPIBaseLogin<"user_cosplay_levelup"> {
    Int cosplayId{this, "cosplay_id"};
    Int level{this, "level"};
    Int useMedal{this, "use_medal"};
    Int useCount{this, "use_count"};
};

struct APIUserSupporterEquip : AbstractAPIBaseLogin<"user_supporter_equip"> {
    Int unequipSupporterId{this, "unequip_supporter_id"};
    Int unequipEquipNo{this, "unequip_equip_no"};
    Int supporterId{this, "supporter_id"};
    // The cheer slots, with 0 for an empty one.
    Int supporterId1{this, "supporter_id_1"};
    Int supporterId2{this, "supporter_id_2"};
    Int supporterId3{this, "supporter_id_3"};
};

struct APIUserSupporterLevelup : AbstractAPIBaseLogin<"user_supporter_levelup"> {
    Int supporterId{this, "supporter_id"};
    Int level{this, "level"};
    Int useMedal{this, "use_medal"};
    Int useCount{this, "use_count"};
};

}  // namespace Zd::API
