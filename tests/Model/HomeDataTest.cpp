/*
 * Checks which friend notices HomeData keeps and in what order it gives them out, and how long it
 * holds on to the daily present limit. Notices arrive in batches and each batch is merged with
 * what is still unshown, so the order of the update calls matters.
 */
#include "Model/HomeData.h"

#include "API/Master/SettingTables.h"
#include "Support/StoreTest.h"

namespace Zd::Model {
namespace {

using testing::ElementsAre;
using Testing::IdsOf;
using enum API::FriendUserFollowNoticeEntity::NoticeTypeEnum;

using HomeDataTest = Testing::StoreTest;

// medals goes to param2, the amount that is summed for presents.
HomeData::Notice Notice(int id, API::FriendUserFollowNoticeEntity::NoticeTypeEnum type, int friendId, int medals = 0) {
    const auto notice = HomeData::Notice::Make();
    notice->id = id;
    notice->noticeType = type;
    notice->friendUserId = friendId;
    notice->param2 = medals;
    return notice;
}

TEST_F(HomeDataTest, KeepsOneNoticeOfEachKindAndSumsUnshownPresents) {
    HomeData home;
    home.UpdateFriendNotice({Notice(1, UpdateScore, 4), Notice(2, Present, 0, 10), Notice(3, UpdateScore, 6)});
    home.UpdateFriendNotice({Notice(4, OverrideScore, 5)});
    // Of the two UpdateScore notices in one batch the first stays. Presents lead the list, then
    // the newer notice.
    EXPECT_THAT(IdsOf(home.friendNotices()), ElementsAre(2, 4, 1));

    home.UpdateFriendNotice({Notice(5, UpdateScore, 5), Notice(6, Present, 0, 20)});
    // The new present replaces the old one and carries both amounts, 10 + 20. The score update for
    // friend 5 removes notice 1 but is not listed itself, as that friend's OverrideScore stays.
    EXPECT_THAT(IdsOf(home.friendNotices()), ElementsAre(6, 4));
    EXPECT_EQ(home.FriendNotice()->param2, 30);
    // Each call takes one notice out, so the third finds none.
    EXPECT_TRUE(home.FriendNotice());
    EXPECT_FALSE(home.FriendNotice());
}

TEST_F(HomeDataTest, DisposalForgetsTheLimitButNotTheSubscribers) {
    // Replaces the stored setting only; a HomeData that has already read the limit does not
    // notice.
    const auto setLimit = [](int limit) {
        Testing::LoadRows(
            API::APIData::configHolder,
            Runtime::Format(R"([{{"config": "friend_send_present_count_max_daily", "data": "{0}"}}])", limit));
    };
    HomeData home;
    int refreshes = 0;
    const auto watching = home.onRefreshFriend().Subscribe([&] { ++refreshes; });
    setLimit(1);
    EXPECT_TRUE(home.IsFiendSendPresentDaily());
    setLimit(2);
    home.UpdateFriends({}, HomeData::Presents(1));
    // One present sent reaches the remembered limit of 1, although the stored one is now 2.
    // Dispose() makes it read again.
    EXPECT_FALSE(home.IsFiendSendPresentDaily());

    home.Dispose();
    home.UpdateFriends({}, HomeData::Presents(1));
    EXPECT_TRUE(home.IsFiendSendPresentDaily());
    EXPECT_EQ(refreshes, 2);
}

}  // namespace
}  // namespace Zd::Model
