/*
 * Shows the badges of the menu's entries and draws from them the single badge on the menu's own
 * button. The three Attention methods each finish with RefreshSummary, so the summary follows
 * whichever part changed. Toggle works apart from that and moves the menu.
 */
#include "Scenes/Home/HomeButtons.h"

#include "API/Master/ConfigFilter.h"
#include "Engine/Tween/Tweens.h"
#include "Service/Manager/Attribution.h"
#include "Service/Manager/Audio.h"

namespace Zd::Scenes::Home {
namespace {

constexpr float closedY = 930;

void ShowCount(const Ref<Object>& badge, const Ref<Text>& text, int count) {
    // A count of zero hides the badge.
    badge->SetActive(count > 0);
    text->SetText(std::to_string(count));
}

}  // namespace

bool IsFriendEnabled() {
    return APIData::configHolder.IsLive(ConfigData::friend_) && APIData::configFilter.friend_();
}

void HomeButtons::Configure(const LayoutNode& node) {
    on_ = node.Require<Sprite>("on");
    off_ = node.Require<Sprite>("off");
}

void HomeButtons::Awake() {
    // Read once; a feature that goes live later doesn't bring the button up by itself.
    friendButton->SetActive(IsFriendEnabled());
    Watch(button->onClick, [this] { Toggle(); });
}

void HomeButtons::AttentionMission(int lastMissionCount, bool isAlert) {
    ShowCount(attentionMission, textMissionCount, lastMissionCount);
    isAttentionMissionAlert_ = isAlert;
    RefreshSummary();
}

void HomeButtons::AttentionNews(bool hasNews) {
    attentionNews->SetActive(hasNews);
    RefreshSummary();
}

void HomeButtons::AttentionPresent(int presentCount) {
    ShowCount(attentionPresent, textPresentCount, presentCount);
    RefreshSummary();
}

void HomeButtons::RefreshSummary() const {
    // The badges of news and presents are their own state. Missions need a flag, because their
    // count can show without an alert.
    attention->SetActive(isAttentionMissionAlert_ || attentionNews->IsActiveSelf() || attentionPresent->IsActiveSelf());
}

void HomeButtons::Toggle() {
    buttonOn_ = !buttonOn_;
    imageButton->SetSprite(buttonOn_ ? on_ : off_);
    // A quick second press would otherwise leave two slides pulling the menu in opposite
    // directions.
    slide_.Kill();
    if (buttonOn_) {
        slide_ = Tweens::LocalMoveY(buttonParent, 0, 0.5F).SetEase(Ease::InOutBack);
        Manager::Attribution::TrackEvent(AttributionConfig::topPulldown);
    } else {
        slide_ = Tweens::LocalMoveY(buttonParent, closedY, 0.3F);
    }
    Manager::Audio::PlaySE(buttonOn_ ? SEList::se007 : SEList::se008);
}

REGISTER_COMPONENT(HomeButtons);

}  // namespace Zd::Scenes::Home
