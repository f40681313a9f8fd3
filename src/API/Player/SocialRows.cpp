/*
 * Judges whether a followed player's best score is recent enough to be marked.
 */
#include "API/Player/SocialRows.h"

namespace Zd::API {

bool FriendUserFollowEntity::IsMaxScoreUpdated() const {
    constexpr int hoursMarked = 5;
    // At 12:00, a score raised at 07:00 is still marked and one raised at 06:59 is not.
    return follow && maxScoreUpdated >= Common::Util::DateTimeNow().AddHours(-hoursMarked);
}

}  // namespace Zd::API
