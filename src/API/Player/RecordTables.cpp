/*
 * Defines the record holders and the search for an exchange.
 */
#include "API/Player/RecordTables.h"

namespace Zd::API {

UserBargainArticleHolder APIData::userBargainArticleHolder;
UserRunDailyMedalHolder APIData::userRunDailyMedalHolder;
UserRunRankingHolder APIData::userRunRankingHolder;
UserUfoHolder APIData::userUfoHolder;

Row<UserBargainArticleEntity> UserBargainArticleHolder::GetUserBargainArticleEntitie(int bargainId,
                                                                                     int bargainSubno) const {
    // Both numbers are needed, since the subno only tells articles apart within one bargain. The
    // user id is not compared.
    return First([&](const auto& row) { return row.bargainId == bargainId && row.bargainSubno == bargainSubno; });
}

}  // namespace Zd::API
