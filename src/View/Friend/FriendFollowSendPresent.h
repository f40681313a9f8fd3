#pragma once

// The button that sends today's present to one followed player. Its template is SendPresentButton.

#include "API/Player/SocialRows.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::View {

class FriendFollowSendPresent : public Component {
public:
    // Hidden for an empty row and for a player who is not followed. With `isNeedFriendList` the answer to a present
    // renews the whole friend cache.
    void UpdateSendPresent(const Row<FriendUserFollowEntity>& player, bool isNeedFriendList);

private:
    void Awake() override;
    void Refresh() const;
    void Show(bool canSend, const char* status) const;

    Bound<ButtonOnClick> button{this, "buttonSendPresent"};
    Bound<Text> textStatus{this, "textStatus"};

    Row<FriendUserFollowEntity> friend_;
    bool isNeedFriendList_ = false;
};

}  // namespace Zd::View
