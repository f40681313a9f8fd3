#pragma once

// The top of the home screen: level, balls, medals and the board of best records, with the buttons on them.

#include "API/Player/AccountTable.h"
#include "Scenes/Home/Header/HomeUserCounter.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "View/Menu/HomeUserLevel.h"

namespace Zd::Scenes::Home {

class HomeHeader : public Component {
public:
    // Follows the player from now on. The balances count up from what the header, or the last run, left.
    void RefreshUserInfo(const Row<UserEntity>& user);

private:
    void Awake() override;
    void FollowRecords(const UserEntity& user);
    void ShowMedals(int medal) const;

    Bound<View::HomeUserLevel> homeUserLevel{this, "homeUserLevel"};
    Bound<HomeUserCounter> homeUserBall{this, "homeUserBall"};
    Bound<HomeUserCounter> homeUserMedal{this, "homeUserMedal"};
    Bound<Text> textScore{this, "textScore"};
    Bound<Text> textDistance{this, "textDistance"};
    Bound<ButtonOnClick> buttonProfile{this, "buttonProfile"};
    Bound<ButtonOnClick> buttonRecord{this, "buttonRecord"};
    Bound<ButtonOnClick> buttonShop{this, "buttonShop"};
};

}  // namespace Zd::Scenes::Home
