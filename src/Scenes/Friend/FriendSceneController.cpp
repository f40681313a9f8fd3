// Whom the player follows, who follows them, and the search for others. It draws from the friend cache, which the
// dialogs change too.

#include "Common/Assets/AssetManager.h"
#include "Common/Extensions.h"
#include "Engine/Widgets/InputField.h"
#include "Scenes/SceneBase.h"
#include "Service/Modal/ShowModal.h"
#include "View/Friend/FriendDialogs.h"
#include "View/Friend/FriendFollowItem.h"
#include "View/Friend/FriendRelations.h"
#include "View/Friend/ModalFriendProfile.h"

namespace Zd::Scenes::Friend {

using namespace View;
using Model::HomeData;

// A tab's list with its count, or what stands in for an empty one.
class FriendListPanel : public Component {
public:
    void Show(const Rows<FriendUserFollowEntity>& rows, int maxCount) const {
        listed->SetActive(!rows.empty());
        noData->SetActive(rows.empty());
        textCount->SetText(Format("{0}/{1}", rows.size(), maxCount));
        scrollSetup->Show(rows);
    }

private:
    Bound<Object> listed{this, "listed"};
    Bound<Object> noData{this, "noData"};
    Bound<Text> textCount{this, "textCount"};
    Bound<FriendFollowRecycleScrollSetup> scrollSetup{this, "scroll"};
};

// Data goes one way here: Initialize stores the server's answer in HomeData, and the refresh event
// of HomeData leads to Refresh, which draws both panels and the recommendation. Nothing else calls
// Refresh, so a change that should be seen has to go through that cache.
class FriendSceneController : public SceneBase {
    Bound<ButtonOnClick> buttonOwnCard{this, "buttonOwnCard"};
    Bound<Image> imageOwnCosplay{this, "imageOwnCosplay"};
    Bound<Text> textOwnName{this, "textOwnName"};
    Bound<Text> textOwnMaxScore{this, "textOwnMaxScore"};
    Bound<FriendListPanel> panelFollow{this, "panelFollow"};
    Bound<FriendListPanel> panelFollower{this, "panelFollower"};
    Bound<Object> recommend{this, "recommend"};
    Bound<FriendFollowItem> recommendItem{this, "recommendItem"};
    Bound<Object> noRecommend{this, "noRecommend"};
    Bound<InputField> inputSearch{this, "inputSearch"};
    Bound<ButtonOnClick> buttonSearch{this, "buttonSearch"};

    // Only shown: it is the server that refuses a follow beyond them.
    int maxFriendFollowCount_ = 50;
    // Both limits start at 50 and are replaced by the server's values in Initialize.
    int maxFriendFollowerCount_ = 50;

    void OnAwake() override {
        // Must be in place before Initialize fills the cache, because this event alone draws the
        // lists.
        Watch(HomeData::instance().onRefreshFriend(), [this] { Refresh(); });
        Watch(buttonOwnCard->onClick, ShowModal<ModalFriendProfileForm>);
        // The word is read at the tap and passed by value, so later typing does not change a
        // search under way.
        Watch(buttonSearch->onClick, [this] { Forget(SearchImple(inputSearch->text.Get())); });
        SetUp(Initialize());
    }

    Routine Initialize() {
        const auto values = (co_await APIFriend{}.SendRequest()).values;
        // The limits are stored before the cache is filled, because Refresh prints them. In the
        // reverse order a server limit of 80 could first appear as "3/50".
        maxFriendFollowCount_ = values->maxFriendFollowCount;
        maxFriendFollowerCount_ = values->maxFriendFollowerCount;
        // Recommendations go in ahead of the friends, so that a refresh raised by UpdateFriends
        // finds both up to date.
        HomeData::instance().UpdateFriendRecommends(values->friendRecommends);
        HomeData::instance().UpdateFriends(values->friends, values->sendPresents);

        ShowOwnCard();
        SceneAdditiveInitializeEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_160);
    }

    void ShowOwnCard() const {
        const auto user = APIData::userHolder.GetLoginUser();
        textOwnName->SetText(user->name);
        textOwnMaxScore->SetText(ToStringComma(user->maxScore));
        // A player who wears no costume has no row here, and the image is then left as it is.
        if (const auto worn = APIData::userCosplayHolder.GetByEquiptment()) {
            ShowWhenLoaded(imageOwnCosplay, AssetManager::LoadIcon(InventoryData::IdCosplay, worn->cosplayId));
        }
    }

    void Refresh() const {
        // Both panels draw on the same relations and differ only in the member they pick by,
        // follow or follower.
        panelFollow->Show(FriendRelations::With(&FriendUserFollowEntity::follow), maxFriendFollowCount_);
        panelFollower->Show(FriendRelations::With(&FriendUserFollowEntity::follower), maxFriendFollowerCount_);

        const auto& recommends = HomeData::instance().friendRecommends();
        recommend->SetActive(!recommends.empty());
        noRecommend->SetActive(recommends.empty());
        // Only the first recommendation is shown. The test is needed because front() on an empty
        // list is undefined.
        if (!recommends.empty()) recommendItem->UpdateItem(FriendRelations::Latest(recommends.front()), true);
    }

    // Static, with the word held in the routine's own frame: it touches no member of the scene, so
    // it does not depend on the scene while it waits for the answer.
    static Task<> SearchImple(std::string searchWord) {
        APIFriendSearch request;
        request.searchWord = std::move(searchWord);
        const auto response = co_await request.SendRequest();
        Manager::Modal::Create(ModalFriendSearchForm{response.values->searchFriends});
    }
};

REGISTER_COMPONENT(FriendListPanel);
REGISTER_COMPONENT(FriendSceneController);

}  // namespace Zd::Scenes::Friend
