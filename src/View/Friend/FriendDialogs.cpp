/*
 * Carries a change of relation from the question to its result, and lists the players a search has
 * found. The question dialog sends the request, passes the returned lists to the home data and
 * closes; for a follow, closing then opens the result. Both dialogs phrase their text through one
 * message component, which leaves out the lines a sentence does not need.
 */
#include "View/Friend/FriendDialogs.h"

#include "Service/Modal/Modal.h"
#include "View/Friend/FriendFollowItem.h"
#include "View/Friend/FriendRelations.h"

namespace Zd::View {

// Returns only the values of the answer. It leaves the cached lists alone, so a caller that
// ignores the result keeps showing the old relations.
Task<Row<APIResponseValuesFriendFollow>> RequestFollow(int friendUserId, FollowType followType) {
    APIFriendFollow request;
    request.friendUserId = friendUserId;
    request.followType = followType;
    co_return (co_await request.SendRequest()).values;
}

// A sentence of up to three lines round a player's name.
class FollowMessage : public Component {
public:
    // An empty `top` hides its line, and an empty `postfix` the name's.
    struct Words {
        std::string top;
        std::string postfix;
        std::string bottom;
    };

    // The name is set even when its line is hidden; `postfix` alone decides whether it is seen.
    // The bottom line has no switch and is expected to be filled.
    void Show(const std::string& name, const Words& words) const {
        textTop->SetActive(!words.top.empty());
        textTop->SetText(words.top);
        nameLine->SetActive(!words.postfix.empty());
        textName->SetText(name);
        textNamePostfix->SetText(words.postfix);
        textBottom->SetText(words.bottom);
    }

private:
    Bound<Text> textTop{this, "textTop"};
    Bound<Object> nameLine{this, "nameLine"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textNamePostfix{this, "textNamePostfix"};
    Bound<Text> textBottom{this, "textBottom"};
};

class ModalFriendFollow : public Modal<ModalFriendFollowForm> {
    Bound<FollowMessage> message{this, "message"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};
    // Empty until the server has answered, which also lets OnPostClosed recognise a dialog closed
    // without a change.
    std::optional<FollowResultType> followResultType_;

    // For a follow of "Hana" the lines read "Hanaさんを" and "フォローします". The last return takes the
    // remaining type, removing a follower, and is the only one with a top line.
    static FollowMessage::Words Question(FollowType type) {
        if (type == FollowType::follow) return {"", "さんを", "フォローします"};
        if (type == FollowType::follow_release) return {"", "さんの", "フォローをかいじょします"};
        return {"フォロワーの", "さんを", "かいじょします"};
    }

    void OnAwake() override {
        Watch(buttonOK->onClick, [this] { Forget(Follow()); });
    }

    void OnInit() override { message->Show(form->friend_->name, Question(form->followType)); }

    Task<> Follow() {
        const auto values = co_await RequestFollow(form->friend_->friendUserId, form->followType);
        // The lists are stored before the check for a living dialog, so the change reaches the
        // home data even if the player has closed the question meanwhile.
        Model::HomeData::instance().UpdateFriendRecommends(values->friendRecommends);
        Model::HomeData::instance().UpdateFriends(values->friends, values->sendPresents);
        followResultType_ = values->followResultType.Get();
        if (IsAlive()) Close();
    }

    // Runs after any close. Without an answer there is no outcome to show, and releases end
    // silently.
    void OnPostClosed() override {
        if (!followResultType_ || form->followType != FollowType::follow) return;
        Manager::Modal::Create(ModalFriendFollowResultForm{form->friend_->name, *followResultType_});
    }
};

class ModalFriendFollowResult : public Modal<ModalFriendFollowResultForm> {
    Bound<FollowMessage> message{this, "message"};
    Bound<Object> pictureSuccess{this, "pictureSuccess"};
    Bound<Object> pictureFailure{this, "pictureFailure"};

    // Apart from success, only follow_failuer has a text of its own, for the player's own limit.
    // Any other value is reported as the other player's follower limit.
    static FollowMessage::Words Outcome(FollowResultType type) {
        constexpr auto failed = "フォローできませんでした";
        if (type == FollowResultType::success) return {"", "さんを", "フォローしました！"};
        if (type == FollowResultType::follow_failuer) return {failed, "", "これ以上フォローできません"};
        return {failed, "", "フォロワー上限に達している\nプレイヤーです"};
    }

    void OnInit() override {
        message->Show(form->name, Outcome(form->followResultType));
        const bool isSuccess = form->followResultType == FollowResultType::success;
        pictureSuccess->SetActive(isSuccess);
        pictureFailure->SetActive(!isSuccess);
    }
};

class ModalFriendSearch : public Modal<ModalFriendSearchForm> {
    Bound<Object> scrollArea{this, "scrollArea"};
    Bound<FriendFollowRecycleScrollSetup> scrollSetup{this, "scroll"};
    Bound<Object> noData{this, "noData"};

    void OnInit() override {
        Rows<FriendUserFollowEntity> rows;
        // Each found player goes through FriendRelations::Latest, and the list shows what that
        // returns instead of the rows in the form.
        std::ranges::transform(form->friends, std::back_inserter(rows), FriendRelations::Latest);
        noData->SetActive(rows.empty());
        scrollArea->SetActive(!rows.empty());
        // Has to come last: the rows are moved away here, and both checks above still need them.
        scrollSetup->Show(std::move(rows));
    }
};

REGISTER_COMPONENT(FollowMessage);
REGISTER_MODAL(ModalFriendFollow);
REGISTER_MODAL(ModalFriendFollowResult);
REGISTER_MODAL(ModalFriendSearch);

}  // namespace Zd::View
