#pragma once

// The home screen's pull-down menu with its badges, and the buttons that show only while their feature is on.

#include "Engine/Tween/Tween.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes::Home {

bool IsFriendEnabled();

class HomeButtons : public Component {
public:
    // With `isAlert` the missions also raise the badge of the menu's button, as news and presents do.
    void AttentionMission(int lastMissionCount, bool isAlert);
    void AttentionNews(bool hasNews);
    void AttentionPresent(int presentCount);
    void Treasure(bool isEnable) const { treasure->SetActive(isEnable); }

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void RefreshSummary() const;
    void Toggle();

    Bound<ButtonOnClick> button{this, "buttonMenu"};
    Bound<Image> imageButton{this, "imageMenu"};
    Bound<Object> buttonParent{this, "buttonParent"};
    Bound<Object> attention{this, "attentionMenu"};
    Bound<Object> attentionMission{this, "attentionMission"};
    Bound<Text> textMissionCount{this, "textMissionCount"};
    Bound<Object> attentionNews{this, "attentionNews"};
    Bound<Object> attentionPresent{this, "attentionPresent"};
    Bound<Text> textPresentCount{this, "textPresentCount"};
    Bound<Object> treasure{this, "buttonTreasure"};
    Bound<Object> friendButton{this, "buttonFriend"};

    Sprite on_;
    Sprite off_;
    bool buttonOn_ = false;
    bool isAttentionMissionAlert_ = false;
    Tween slide_;
};

}  // namespace Zd::Scenes::Home
