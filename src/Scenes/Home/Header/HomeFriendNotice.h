#pragma once

// The bubble that tells the waiting news of friends, one after another, and hands over the medals that they sent.

#include "API/Player/SocialRows.h"
#include "Engine/Tween/Tween.h"
#include "Scenes/Home/Header/HomeGainItemContorller.h"
#include "Scenes/Home/Header/HomeUserCounter.h"

namespace Zd::Scenes::Home {

class HomeFriendNotice : public Component {
public:
    // Shows the waiting notices. One that is on screen gives way, but still hands over its medals.
    void ViewNotice();
    // Those of the notices still to be shown, which the header holds back.
    static int WaitingMedals();

private:
    Routine ViewAll();
    // False for a kind that it does not know.
    bool Fill(const FriendUserFollowNoticeEntity& notice) const;
    Tween Pop(int medals);
    void HandOverMedals() const;

    Bound<Object> fukidashi{this, "fukidashi"};
    Bound<Object> nameGroup{this, "nameGroup"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textNamePostfix{this, "textNamePostfix"};
    Bound<Text> textMessage{this, "textMessage"};
    Bound<Object> showDetail{this, "showDetail"};
    Bound<HomeGainItemContorller> gainItemContorller{this, "gainItems"};
    Bound<HomeUserCounter> userMedal{this, "homeUserMedal"};
};

}  // namespace Zd::Scenes::Home
