/*
 * Sends presents to one player or to all, and keeps both kinds of button in step with the friend
 * cache. A click starts SendPresent, which awaits the answer and writes it into HomeData. The
 * buttons don't wait for the request themselves: they watch the refresh events of HomeData and
 * work out their state anew from the cache.
 */
#include "View/Friend/FriendFollowSendPresent.h"

#include "API/Endpoints/FriendEndpoints.h"
#include "View/Friend/FriendRelations.h"

namespace Zd::View {
namespace {

using Model::HomeData;

constexpr auto sentStatus = "おくったよ";
// Stands in the request's friendUserId for all players at once, so it must not be used as the id
// of a single one.
constexpr int everyFriend = 0;

Task<> SendPresent(int friendUserId, bool isNeedFriendList) {
    APIFriendPresent request;
    request.friendUserId = friendUserId;
    request.isNeedFriends = isNeedFriendList;
    const auto values = (co_await request.SendRequest()).values;

    HomeData& cache = HomeData::instance();
    if (isNeedFriendList) {
        cache.UpdateFriends(values->friends, values->sendPresents);
    } else if (friendUserId == everyFriend) {
        // This request did not ask for friends, so the cached list is passed back in and only the
        // presents come from the answer.
        cache.UpdateFriends(cache.friends(), values->sendPresents);
    } else {
        cache.UpdateFriendSendPresents(values->sendPresents);
    }
}

}  // namespace

// Sends a present to every followed player at once, and counts today's presents.
class FriendFollowSendPresentAll : public Component {
    Bound<ButtonOnClick> button{this, "buttonSendAll"};
    Bound<Text> textCount{this, "textSendCount"};

    void Awake() override {
        Watch(button->onClick, [] { Forget(SendPresent(everyFriend, false)); });
        Watch(HomeData::instance().onRefreshSendPresent(), [this] { Refresh(); });
        // Follows count too, since IsSendPresent looks for a followed player without a present.
        Watch(HomeData::instance().onRefreshFriend(), [this] { Refresh(); });
    }

    void Refresh() const {
        const int max = HomeData::instance().friendSendPresentCountMaxDaily();
        const int sent = static_cast<int>(HomeData::instance().sendPresents().size());
        // The count is capped for display: 12 presents with a limit of 10 read 10/10.
        textCount->SetText(Format("今日おくれる回数 {0}/{1}", std::min(sent, max), max));
        button->bInteractable = FriendRelations::IsSendPresent();
    }
};

REGISTER_COMPONENT(FriendFollowSendPresent);
REGISTER_COMPONENT(FriendFollowSendPresentAll);

void FriendFollowSendPresent::Awake() {
    Watch(HomeData::instance().onRefreshSendPresent(), [this] { Refresh(); });
    Watch(button->onClick, [this] {
        // Disables the button before the request starts, so that a quick second tap can't send the
        // present again.
        Show(false, sentStatus);
        Forget(SendPresent(friend_->friendUserId, isNeedFriendList_));
    });
}

void FriendFollowSendPresent::UpdateSendPresent(const Row<FriendUserFollowEntity>& player, bool isNeedFriendList) {
    friend_ = player;
    isNeedFriendList_ = isNeedFriendList;
    // Cells are given new players, so the state left by the previous one has to be replaced at
    // once.
    Refresh();
}

void FriendFollowSendPresent::Refresh() const {
    const bool isFollowed = friend_ && friend_->follow;
    button->SetActive(isFollowed);
    if (!isFollowed) return;
    // Tested before the daily limit, so a player who has a present still reads as served when the
    // limit is used up.
    if (FriendRelations::PresentSentTo(friend_->friendUserId)) return Show(false, sentStatus);
    const bool hasRoom = HomeData::instance().IsFiendSendPresentDaily();
    // Without room the button stays visible but can't be pressed.
    Show(hasRoom, hasRoom ? "おくる" : "");
}

void FriendFollowSendPresent::Show(bool canSend, const char* status) const {
    button->bInteractable = canSend;
    textStatus->SetText(status);
}

}  // namespace Zd::View
