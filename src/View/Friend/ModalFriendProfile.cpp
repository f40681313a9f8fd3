/*
 * Shows a player's profile, with the follow buttons for someone else and the equipped party for
 * the user. OnInit chooses between SetFriend and SetUser, and both fill the dialog through
 * ShowRecords and ShowParty. Follow sends its request at once and refreshes the cache, whereas a
 * release first opens another dialog that receives the player and the kind of release.
 */
#include "View/Friend/ModalFriendProfile.h"

#include "API/Master/ConfigFilter.h"
#include "Common/Assets/AssetManager.h"
#include "Common/Extensions.h"
#include "Service/Modal/Modal.h"
#include "UI/Items/SpriteNumbers.h"
#include "View/Friend/FriendDialogs.h"
#include "View/Friend/FriendFollowItem.h"
#include "View/Friend/FriendRelations.h"
#include "View/Ranking/RankingClassInfo.h"

namespace Zd::View {

class ModalFriendProfile : public Modal<ModalFriendProfileForm> {
    Bound<UserLevelSpriteView> level{this, "level"};
    Bound<FriendMarks> marks{this, "marks"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textLastLogin{this, "textLastLogin"};
    Bound<Text> textMaxScore{this, "textMaxScore"};
    Bound<Text> textMaxDistance{this, "textMaxDistance"};
    Bound<RankingClassInfo> classInfo{this, "classInfo"};
    Bound<FriendFollowSendPresent> sendPresent{this, "sendPresent"};
    Bound<Image> imageCosplay{this, "imageCosplay"};
    BoundList<Image> imageOtomos{this, "imageOtomo"};
    Bound<Object> buttons{this, "buttons"};
    Bound<ButtonOnClick> buttonFollow{this, "buttonFollow"};
    Bound<ButtonOnClick> buttonFollowRelease{this, "buttonFollowRelease"};
    Bound<ButtonOnClick> buttonFollowerRelease{this, "buttonFollowerRelease"};
    // Set by SetFriend before anything is shown; the button handlers read it when clicked.
    Row<FriendUserFollowEntity> friendUser_;

    void OnAwake() override {
        Watch(buttonFollow->onClick, [this] { Forget(Follow(friendUser_)); });
        Watch(buttonFollowRelease->onClick, [this] { AskToRelease(FollowType::follow_release); });
        Watch(buttonFollowerRelease->onClick, [this] { AskToRelease(FollowType::follower_release); });
    }

    // An empty row in the form is the signal for the user's own profile.
    void OnInit() override { form->friend_ ? SetFriend(form->friend_) : SetUser(); }

    void SetFriend(const Row<FriendUserFollowEntity>& player) {
        // The form's row may come from an older list, so the cached one is preferred.
        friendUser_ = FriendRelations::Latest(player);
        // The cache holds every relation, so a player who is not in it has none, whatever an older row says.
        if (!FriendRelations::Find(player->friendUserId)) {
            // Latest has fallen back to the given row here, so its flags are cleared before the
            // marks, the present button and the follow buttons read them.
            friendUser_->follow = false;
            friendUser_->follower = false;
        }
        ShowRecords(*friendUser_);
        marks->Show(friendUser_);
        textLastLogin->SetText(LastLoginText(friendUser_));
        // True asks for the friend list along with the presents, unlike the present button in a
        // list line.
        sendPresent->UpdateSendPresent(friendUser_, true);
        ShowParty(friendUser_->cosplayId,
                  {friendUser_->supporterId1, friendUser_->supporterId2, friendUser_->supporterId3});

        // Both the live setting and the filter must allow the friend feature, or the whole group
        // of buttons is hidden.
        buttons->SetActive(APIData::configHolder.IsLive(ConfigData::friend_) && APIData::configFilter.friend_());
        // Follow and its release exclude each other, while the follower's release is independent:
        // a mutual friend gets both release buttons.
        buttonFollow->SetActive(!friendUser_->follow);
        buttonFollowRelease->SetActive(friendUser_->follow);
        buttonFollowerRelease->SetActive(friendUser_->follower);
    }

    void SetUser() {
        ShowRecords(*APIData::userHolder.GetLoginUser());
        marks->ShowOwn();
        std::vector<int> companions;
        for (const auto& row : APIData::userSupporterHolder.GetByEquiptmentAll())
            companions.push_back(row->supporterId);
        const auto worn = APIData::userCosplayHolder.GetByEquiptment();
        // With no costume worn the id becomes 0, which ShowParty skips.
        ShowParty(worn ? worn->cosplayId.Get() : 0, companions);
    }

    // An account and a friend row name these columns alike.
    void ShowRecords(const auto& player) const {
        level->UpdateLevel(player.level);
        textName->SetText(player.name);
        textMaxScore->SetText(ToStringComma(player.maxScore));
        textMaxDistance->SetText(ToStringComma(player.maxDistance));
        classInfo->UpdateRankingClassInfo(player.runClassId.Get());
    }

    // An id of 0 leaves its place empty.
    void ShowParty(int cosplayId, std::vector<int> companions) const {
        if (cosplayId > 0) ShowWhenLoaded(imageCosplay, AssetManager::LoadIcon(InventoryData::IdCosplay, cosplayId));
        // Makes the list as long as the image slots, so the loop can index both: with three slots,
        // {7} becomes {7, 0, 0}, and a fourth companion would be cut off.
        companions.resize(imageOtomos.size());
        for (int i = 0; i < imageOtomos.Count(); ++i) {
            imageOtomos[i]->SetActive(companions[i] > 0);
            // The slot is already hidden, and there is no icon to load for such an id.
            if (companions[i] <= 0) continue;
            ShowWhenLoaded(imageOtomos[i], AssetManager::LoadIcon(InventoryData::IdSupporter, companions[i]));
        }
    }

    void AskToRelease(FollowType type) const { Manager::Modal::Create(ModalFriendFollowForm{friendUser_, type}); }

    // Static and with its own copy of the row handle, so nothing after the await reaches into the
    // dialog, which may have closed by then.
    static Task<> Follow(Row<FriendUserFollowEntity> player) {
        const auto values = co_await RequestFollow(player->friendUserId, FollowType::follow);
        // The cache is renewed before the result dialog opens, so what opens next finds the new
        // relation.
        Model::HomeData::instance().UpdateFriends(values->friends, values->sendPresents);
        Manager::Modal::Create(ModalFriendFollowResultForm{player->name, values->followResultType});
    }
};

REGISTER_MODAL(ModalFriendProfile);

}  // namespace Zd::View
