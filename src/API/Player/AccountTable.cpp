/*
 * Answers questions about the user's account by joining its row with the inventory, costume and
 * companion tables and the config.
 */
#include "API/Player/AccountTable.h"

#include "API/Master/ConfigFilter.h"
#include "API/Master/ItemTables.h"

namespace Zd::API {

UserHolder APIData::userHolder;
UserPushHolder APIData::userPushHolder;

bool UserEntity::IsDeviceChangePasswordEnable(std::int64_t limitSeconds) const {
    // Started at 12:00 with a limit of 600 seconds, this holds until just before 12:10.
    return deviceChangeStarted->AddSeconds(static_cast<double>(limitSeconds)) > Common::Util::DateTimeNow();
}

Runtime::DateTime UserEntity::GetGachaFreeRecoverStarted() const {
    const Row<UserInventoryEntity> tickets =
        APIData::userInventoryHolder.GetByInventoryId(InventoryData::IdGachaTicket);
    // Without a ticket row the answer is the current time, so it moves with each call.
    return tickets ? tickets->recoverStarted.Get() : Common::Util::DateTimeNow();
}

Runtime::DateTime UserEntity::GetGachaAdEnableDateTime() const {
    return lastGachaAd->AddHours(APIData::configFilter.gachaAdIntervalHour());
}

Row<UserCosplayEntity> UserEntity::GetUserCosplayEntity(const Row<CosplayEntity>& cosplay) const {
    // The costume must not be an empty row, since its id is read unchecked.
    return APIData::userCosplayHolder.GetByPrimary(ownUserId, cosplay->id);
}

Row<UserSupporterEntity> UserEntity::GetUserSupporterEntity(const Row<SupporterEntity>& supporter) const {
    return APIData::userSupporterHolder.GetByPrimary(ownUserId, supporter->id);
}

}  // namespace Zd::API
