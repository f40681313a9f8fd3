#pragma once

// One player's line of a ranking, which opens their profile. Its templates are RankingRow and RankingBorderRow.

#include "API/Player/SocialRows.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "View/Friend/FriendMarks.h"

namespace Zd::View {

class RankingTopItem : public Component {
public:
    // A line as the server lists it.
    virtual void UpdateItem(const Row<RankingUserRunRankingEntity>& row);
    // The player's own standing.
    void UpdateItemOwner(std::int64_t ranking, std::int64_t hiscore, const std::string& name, int cosplayId,
                         bool isRankingFixedInterval);
    // Listed lines of this rank are highlighted, whoever they belong to.
    void SetOwnerRanking(std::int64_t ranking) { ownerRanking_ = ranking; }

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;

    void ShowPlayer(std::int64_t hiscore, const std::string& name, int cosplayId);
    void ShowRank(std::int64_t ranking, int limit, bool isHighlighted);
    void RefreshFriendInfo() const;
    void OpenProfile() const;

    Bound<Image> imageBackground{this, "imageBackground"};
    Bound<Image> imageRanking{this, "imageRanking"};
    Bound<Text> textRanking{this, "textRanking"};
    Bound<Image> imageCosplay{this, "imageCosplay"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textScore{this, "textScore"};
    Bound<FriendMarks> marks{this, "marks"};
    Bound<ButtonOnClick> buttonProfile{this, "buttonProfile"};

    // Of the first three ranks.
    std::vector<Sprite> rankSprites_;
    std::vector<Sprite> rankBackgrounds_;
    Sprite defaultBackground_;
    Sprite ownerBackground_;

    std::int64_t ownerRanking_ = 0;
    // Empty on the player's own line.
    Row<RankingUserRunRankingEntity> rankingUser_;
};

// Also tells how many others share the rank.
class RankingBorderItem : public RankingTopItem {
public:
    void UpdateItem(const Row<RankingUserRunRankingEntity>& row) override;

private:
    Bound<Text> textSameRanking{this, "textSameRanking"};
};

}  // namespace Zd::View
