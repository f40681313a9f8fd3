#pragma once

// The tag that tells how another player is related to the player. Its template is FriendTags.

#include "API/Player/SocialRows.h"
#include "Common/Prelude.h"

namespace Zd::View {

class FriendMarks : public Component {
public:
    // A stranger, and an empty row, get no tag.
    void Show(const Row<FriendUserFollowEntity>& player) const;
    void ShowOwn() const;

private:
    Bound<Object> markFriend{this, "markFriend"};
    Bound<Text> textFriend{this, "textFriend"};
    Bound<Object> markFollow{this, "markFollow"};
    Bound<Text> textFollow{this, "textFollow"};
};

}  // namespace Zd::View
