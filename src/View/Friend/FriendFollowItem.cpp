/*
 * Fills one list line from a player's row and opens that player's profile on a click. Awake hooks
 * the button, while UpdateItem may run again for another player. The two meet in friend_, which
 * the handler reads at the moment of the click, so the profile follows the row shown last.
 */
#include "View/Friend/FriendFollowItem.h"

#include "Common/Assets/AssetManager.h"
#include "Common/DateTimeExtension.h"
#include "Common/Extensions.h"
#include "Service/Manager/Modals.h"
#include "View/Friend/ModalFriendProfile.h"

namespace Zd::View {

REGISTER_COMPONENT(FriendFollowItem);
REGISTER_COMPONENT(FriendFollowRecycleScrollSetup);

std::string LastLoginText(const Row<FriendUserFollowEntity>& player) {
    return Format("最終ログイン：{0}", DateTimeExtension::LastLoginedDateTimeStr(player->lastLogined));
}

void FriendFollowItem::Awake() {
    Watch(buttonProfile->onClick, [this] {
        // An empty row must not reach the form, because the profile dialog would then show the
        // user's own records.
        if (friend_) Manager::Modal::Create(ModalFriendProfileForm{friend_});
    });
}

void FriendFollowItem::UpdateItem(const Row<FriendUserFollowEntity>& player, bool isRecommend) {
    friend_ = player;
    ShowWhenLoaded(imageCosplay, AssetManager::LoadIcon(InventoryData::IdCosplay, player->cosplayId));
    marks->Show(player);
    textName->SetText(player->name);
    textMaxScore->SetText(ToStringComma(player->maxScore));
    textLastLogin->SetText(LastLoginText(player));
    // Both notes share one text, and a recommendation wins over a new best score.
    note->SetActive(isRecommend || player->IsMaxScoreUpdated());
    textNote->SetText(isRecommend ? "おすすめユーザー" : "さいこうスコア更新！");
    sendPresent->UpdateSendPresent(player, false);
}

}  // namespace Zd::View
