/*
 * Fills one line of a ranking with score, name, cosplay icon and friend marks, and with either a
 * crown sprite or the rank in words. A listed row and the player's own standing come in through
 * separate calls but share the same two helpers. The row is kept in rankingUser_, which later
 * decides the friend marks and whose profile a tap opens. The owner's rank must be set before a
 * listed row is shown, because the highlight is worked out only then.
 */
#include "View/Ranking/RankingTopItem.h"

#include "API/Endpoints/FriendEndpoints.h"
#include "Common/Assets/AssetManager.h"
#include "Common/Extensions.h"
#include "Service/Manager/Modals.h"
#include "View/Friend/FriendRelations.h"
#include "View/Friend/ModalFriendProfile.h"
#include "View/Ranking/RankingRules.h"

namespace Zd::View {
namespace {

// The id is passed by value, so the request does not depend on the line it came from. An empty
// answer opens nothing.
Task<> OpenStrangerProfile(std::int64_t userId) {
    APIFriendSearch search;
    search.friendUserId = userId;
    const auto response = co_await search.SendRequest();
    const auto& found = response.values->searchFriends;
    if (!found.empty()) Manager::Modal::Create(ModalFriendProfileForm{found.front()});
}

}  // namespace

REGISTER_COMPONENT(RankingTopItem);
REGISTER_COMPONENT(RankingBorderItem);

void RankingTopItem::Configure(const LayoutNode& node) {
    node.Read("rankSprites", rankSprites_);
    node.Read("rankBackgrounds", rankBackgrounds_);
    node.Read("defaultBackground", defaultBackground_);
    node.Read("ownerBackground", ownerBackground_);
}

void RankingTopItem::Awake() {
    Watch(buttonProfile->onClick, [this] { OpenProfile(); });
    Watch(Model::HomeData::instance().onRefreshFriend(), [this] { RefreshFriendInfo(); });
}

void RankingTopItem::UpdateItem(const Row<RankingUserRunRankingEntity>& row) {
    rankingUser_ = row;
    ShowPlayer(row->hiscore, row->userName, row->cosplayId);
    ShowRank(row->ranking, 0, row->ranking == ownerRanking_);
}

void RankingTopItem::UpdateItemOwner(std::int64_t ranking, std::int64_t hiscore, const std::string& name, int cosplayId,
                                     bool isRankingFixedInterval) {
    // Cleared before ShowPlayer, which refreshes the friend marks from it; otherwise a line used
    // before would keep the marks of its earlier player.
    rankingUser_ = {};
    ShowPlayer(hiscore, name, cosplayId);
    ShowRank(ranking, RankingRules::OutOfRankingLimit(), true);
    if (isRankingFixedInterval) {
        // Has to follow ShowRank, whose crown and text it replaces. The highlighted background
        // stays.
        imageRanking->SetSprite({});
        textRanking->SetText("集計中");
    }
}

void RankingTopItem::ShowPlayer(std::int64_t hiscore, const std::string& name, int cosplayId) {
    textScore->SetText(ToStringComma(hiscore));
    textName->SetText(name);
    if (cosplayId == 0) {
        ShowNow(imageCosplay, {});
    } else {
        ShowWhenLoaded(imageCosplay, AssetManager::LoadIcon(InventoryData::IdCosplay, cosplayId));
    }
    RefreshFriendInfo();
}

void RankingTopItem::ShowRank(std::int64_t ranking, int limit, bool isHighlighted) {
    // With three sprites, rank 2 takes index 1 and no text, while rank 4 is written out. Rank 0 is
    // not crowned, so the index cannot become -1. The backgrounds are read with the same index and
    // need as many entries.
    const bool isCrowned = ranking >= 1 && ranking <= std::ssize(rankSprites_);
    imageRanking->SetSprite(isCrowned ? At(rankSprites_, ranking - 1) : Sprite());
    textRanking->SetText(isCrowned ? "" : RankingRules::RankText(ranking, limit));
    const Sprite background = isCrowned ? At(rankBackgrounds_, ranking - 1) : defaultBackground_;
    imageBackground->SetSprite(isHighlighted ? ownerBackground_ : background);
}

void RankingTopItem::RefreshFriendInfo() const {
    marks->Show(rankingUser_ ? FriendRelations::Find(rankingUser_->userId) : nullptr);
}

void RankingTopItem::OpenProfile() const {
    if (!rankingUser_ || rankingUser_->userId == APIData::userHolder.GetLoginUser()->id.Get()) {
        Manager::Modal::Create(ModalFriendProfileForm{});
    } else if (const auto known = FriendRelations::Find(rankingUser_->userId)) {
        Manager::Modal::Create(ModalFriendProfileForm{known});
    } else {
        Forget(OpenStrangerProfile(rankingUser_->userId));
    }
}

void RankingBorderItem::UpdateItem(const Row<RankingUserRunRankingEntity>& row) {
    RankingTopItem::UpdateItem(row);
    // The count includes this player: 3 gives "他2名", and 1 or less leaves the text blank.
    const int others = row->countSameRanking - 1;
    textSameRanking->SetText(others < 1 ? "" : Format("他{0}名", others));
}

}  // namespace Zd::View
