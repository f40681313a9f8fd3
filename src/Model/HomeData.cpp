/*
 * Holds the home screen's social data in one shared object. An update replaces the cached lists
 * first and then signals a stream, so a listener that reads back through the getters finds the new
 * rows. Notices raise no signal: they are merged into a short queue that FriendNotice empties from
 * the front.
 */
#include "Model/HomeData.h"

#include "API/Master/ConfigFilter.h"

namespace Zd::Model {
namespace {

using NoticeType = API::FriendUserFollowNoticeEntity::NoticeTypeEnum;

HomeData::Notice FirstOf(const HomeData::Notices& notices, NoticeType type) {
    const auto found = std::ranges::find_if(notices, [type](const auto& notice) { return notice->noticeType == type; });
    return found != notices.end() ? *found : nullptr;
}

}  // namespace

HomeData& HomeData::instance() {
    static HomeData data;
    return data;
}

void HomeData::UpdateFriends(Friends friends, Presents sendPresents) {
    cache_.friends = std::move(friends);
    cache_.sendPresents = std::move(sendPresents);
    friendsRefreshed_.OnNext();
}

void HomeData::UpdateFriendSendPresents(Presents sendPresents) {
    cache_.sendPresents = std::move(sendPresents);
    presentsRefreshed_.OnNext();
}

int HomeData::friendSendPresentCountMaxDaily() {
    // A negative value marks a limit not read yet, so a configured 0 counts as a real limit.
    // Dispose brings the mark back.
    if (cache_.maxDailyPresents < 0)
        cache_.maxDailyPresents = API::APIData::configFilter.friendSendPresentCountMaxDaily();
    return cache_.maxDailyPresents;
}

void HomeData::UpdateFriendNotice(const Notices& arrived) {
    const auto newest = [&](NoticeType type) {
        const Notice notice = FirstOf(arrived, type);
        return notice ? notice : FirstOf(cache_.notices, type);
    };
    const Notice present = newest(NoticeType::Present);
    const Notice overtaken = newest(NoticeType::OverrideScore);
    Notice improved = newest(NoticeType::UpdateScore);

    // Presents that were never shown are added to the new ones.
    if (const Notice waiting = FirstOf(cache_.notices, NoticeType::Present); waiting && waiting != present) {
        // A waiting 2 and an arrived 3 become 5. If no present notice arrived, both rows are the
        // waiting one, and the inequality above keeps it from being added to itself.
        present->param1 += waiting->param1;
        present->param2 += waiting->param2;
    }
    // One notice about a friend's score is enough.
    if (overtaken && improved && overtaken->friendUserId == improved->friendUserId) improved = nullptr;

    // This order decides which notice is taken first.
    cache_.notices = {present, overtaken, improved};
    std::erase(cache_.notices, Notice());
}

HomeData::Notice HomeData::FriendNotice() {
    if (cache_.notices.empty()) return {};
    const Notice next = cache_.notices.front();
    cache_.notices.erase(cache_.notices.begin());
    return next;
}

}  // namespace Zd::Model
