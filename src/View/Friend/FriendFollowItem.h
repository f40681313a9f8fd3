/*
 * Turns rows of the friend list into visible lines. The scroll setup receives each cell with its
 * row and passes the row to the FriendFollowItem on that cell, which keeps it for later clicks and
 * hands it on to the marks and the present button.
 */
#pragma once

// Another player's line in a list, which opens their profile. Its template is FriendRow.

#include "UI/Lists/ListInitializer.h"
#include "View/Friend/FriendFollowSendPresent.h"
#include "View/Friend/FriendMarks.h"

namespace Zd::View {

// "最終ログイン：3時間前"
std::string LastLoginText(const Row<FriendUserFollowEntity>& player);

class FriendFollowItem : public Component {
public:
    void UpdateItem(const Row<FriendUserFollowEntity>& player, bool isRecommend);

private:
    void Awake() override;

    Bound<ButtonOnClick> buttonProfile{this, "buttonProfile"};
    Bound<Image> imageCosplay{this, "imageCosplay"};
    Bound<FriendMarks> marks{this, "marks"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textMaxScore{this, "textMaxScore"};
    Bound<Text> textLastLogin{this, "textLastLogin"};
    Bound<Object> note{this, "note"};
    Bound<Text> textNote{this, "textNote"};
    Bound<FriendFollowSendPresent> sendPresent{this, "sendPresent"};

    // The row of the last UpdateItem, empty until the first one.
    Row<FriendUserFollowEntity> friend_;
};

class FriendFollowRecycleScrollSetup : public ListInitializer<Row<FriendUserFollowEntity>> {
    void SetupCell(const Ref<Object>& cell, const Row<FriendUserFollowEntity>& player, int /*itemCount*/) override {
        // Lines filled through this list are not recommendations, so their note depends on the
        // score alone.
        cell->GetComponent<FriendFollowItem>()->UpdateItem(player, false);
    }
};

}  // namespace Zd::View
