#pragma once

// The friend lists as the last answers gave them, and the notices that wait for the home screen. Kept between scenes.

#include "API/Player/SocialRows.h"

namespace Zd::Model {

class HomeData {
public:
    using Friends = API::Rows<API::FriendUserFollowEntity>;
    using Presents = API::Rows<API::FriendUserFollowPresentEntity>;
    using Notice = API::Row<API::FriendUserFollowNoticeEntity>;
    using Notices = std::vector<Notice>;

    static HomeData& instance();

    const Friends& friends() const { return cache_.friends; }
    const Friends& friendRecommends() const { return cache_.recommends; }
    const Presents& sendPresents() const { return cache_.sendPresents; }
    const Notices& friendNotices() const { return cache_.notices; }

    Runtime::Stream<> onRefreshFriend() const { return friendsRefreshed_; }
    Runtime::Stream<> onRefreshSendPresent() const { return presentsRefreshed_; }

    void UpdateFriends(Friends friends, Presents sendPresents);
    void UpdateFriendSendPresents(Presents sendPresents);
    void UpdateFriendRecommends(Friends recommends) { cache_.recommends = std::move(recommends); }

    int friendSendPresentCountMaxDaily();
    // Whether another present may be sent today.
    bool IsFiendSendPresentDaily() { return std::ssize(sendPresents()) < friendSendPresentCountMaxDaily(); }

    // Merges new notices with the waiting ones, leaving at most one of each kind.
    void UpdateFriendNotice(const Notices& arrived);
    // Takes the next notice; an empty row when none waits.
    Notice FriendNotice();

    // Forgets everything but the subscribers.
    void Dispose() { cache_ = {}; }

private:
    struct Cache {
        Friends friends;
        Friends recommends;
        Presents sendPresents;
        Notices notices;
        int maxDailyPresents = -1;  // not read yet
    };

    Cache cache_;
    Runtime::Subject<> friendsRefreshed_;
    Runtime::Subject<> presentsRefreshed_;
};

}  // namespace Zd::Model
