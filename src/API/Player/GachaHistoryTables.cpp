/*
 * Defines the holders of pulls and the lookup that tells whether a once-a-day pull has been made.
 */
#include "API/Player/GachaHistoryTables.h"

namespace Zd::API {

UserGachaHistoryHolder APIData::userGachaHistoryHolder;
UserGachaHistoryInventoryHolder APIData::userGachaHistoryInventoryHolder;
UserGachaOnceDailyHolder APIData::userGachaOnceDailyHolder;
UserBoosterGachaHistoryHolder APIData::userBoosterGachaHistoryHolder;

Row<UserGachaOnceDailyEntity> UserGachaOnceDailyHolder::GetByOnceDailyToday(int gachaId) const {
    return First([gachaId](const UserGachaOnceDailyEntity& pull) {
        // Checks all three key columns, so a pull from yesterday or from another gacha does not
        // count.
        return pull.userId == ownUserId && pull.gachaId == gachaId && Common::Util::IsToday(pull.yyyymmdd);
    });
}

}  // namespace Zd::API
