/*
 * Ties the header's texts and counters to the player's fields, so that later changes show without
 * another call. The last balances live in AppParmanentData, outside this component, which lets a
 * count-up start from what was left before the scene was loaded. Medals take a detour through
 * ShowMedals because friend notices add part of them later.
 */
#include "Scenes/Home/Header/HomeHeader.h"

#include "API/Master/RunSettingFilter.h"
#include "Common/AppParmanentData.h"
#include "Common/Extensions.h"
#include "Scenes/Home/Header/HomeFriendNotice.h"
#include "Service/Modal/ShowModal.h"
#include "View/Option/OptionDialogs.h"
#include "View/Shop/ShopForms.h"

namespace Zd::Scenes::Home {
void HomeHeader::Awake() {
    Watch(buttonProfile->onClick, ShowModal<View::ModalProfileForm>);
    Watch(buttonRecord->onClick, ShowModal<View::ModalProfileForm>);
    Watch(buttonShop->onClick, ShowModal<View::ModalPurchaseShopForm>);
}

void HomeHeader::RefreshUserInfo(const Row<UserEntity>& user) {
    // Level and experience are drawn together, so a change of either redraws both.
    const auto showLevel = [this, user] { homeUserLevel->UpdateLevel(user->level, user->totalExp); };
    Watch(user->level, showLevel);
    Watch(user->totalExp, showLevel);
    Watch(user->ball, [this](int ball) {
        // The exchange stores the new balance and hands back the old one, from which the counter
        // starts.
        homeUserBall->UpdateParam(ball, std::exchange(AppParmanentData::ballBeforeAfter, ball));
    });
    Watch(user->medal, [this](int medal) { ShowMedals(medal); });
    FollowRecords(*user);
}

void HomeHeader::FollowRecords(const UserEntity& user) {
    Watch(user.maxScore, [this](std::int64_t score) {
        // The limit applies to the text alone; the record itself is left as it is.
        textScore->SetText(ToStringComma(std::min(score, APIData::runSettingFilter.maxScore())));
    });
    Watch(user.maxDistance, [this](int distance) {
        textDistance->SetText(Format("{0:#,0}m", std::min(distance, APIData::runSettingFilter.maxDistance())));
    });
}

// The medals that friends sent are held back, for their notice to add.
void HomeHeader::ShowMedals(int medal) const {
    const int before = std::exchange(AppParmanentData::medalBeforeAfter, medal);
    const int max = homeUserMedal->MaxValue();
    // Well below the maximum, a rise from 100 to 130 with 30 medals waiting counts from 100 to
    // 100, and the notice adds the 30.
    int heldBack = HomeFriendNotice::WaitingMedals();
    if (before + heldBack > max) {
        heldBack = max - before;
    } else if (medal + heldBack > max) {
        heldBack = medal - max;
    }
    homeUserMedal->UpdateParam(medal - heldBack, before);
}

REGISTER_COMPONENT(HomeHeader);

}  // namespace Zd::Scenes::Home
