/*
 * Defines the present holders and filters the box by age.
 */
#include "API/Player/PresentTables.h"

#include "API/Master/ConfigFilter.h"

namespace Zd::API {

UserPresentHolder APIData::userPresentHolder;
UserPresentHistoryHolder APIData::userPresentHistoryHolder;

Runtime::DateTime UserPresentEntity::OutOfDateTime() const {
    // The number of days is read at each call, so a changed setting moves the end of presents
    // already in the box.
    return OutOfDateTime(APIData::configFilter.userPresentSaveDays());
}

Rows<UserPresentEntity> UserPresentHolder::GetUserPresentEntities(int limitDay) const {
    // With a limit of 7, a present drops out exactly seven days after `created`.
    return Where([limitDay](const UserPresentEntity& present) { return present.IsPublish(limitDay); });
}

Rows<UserPresentEntity> UserPresentHolder::GetUserPresentEntities() const {
    return Where([](const UserPresentEntity& present) { return present.IsPublish(); });
}

}  // namespace Zd::API
