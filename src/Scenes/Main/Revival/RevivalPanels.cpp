/*
 * Fills the revival's panels and plays the puff of smoke. StartModal on either offer panel sets
 * its texts and shows only the buttons that apply; whoever watches the buttons decides what
 * follows. RevivalModal also starts a countdown, whose end is announced through onTimeUp just like
 * another way out.
 */
#include "Scenes/Main/Revival/RevivalPanels.h"

#include "Common/SoundLib.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(RevivalModal);
REGISTER_COMPONENT(OveluneModal);
REGISTER_COMPONENT(VideoFailureModal);
REGISTER_COMPONENT(RevivalSmokeController);

void RevivalModal::StartModal(const Offer& offer) {
    SetActive(true);
    scoreLayout->ShowScore(offer.score);
    revivalNumText->SetText(Format("{0}回", offer.revivalsLeft));
    ovelneNumText->SetText(ToString(offer.ballPrice));
    oveluneButton->SetActive(offer.ballPrice.has_value());
    videoButton->SetActive(offer.hasVideo);
    StartRoutine(CountDown());
}

// A second without a number, and then one for each of 10 to 0.
Routine RevivalModal::CountDown() {
    constexpr int from = 10;
    timerImage->SetActive(false);
    timerRing->fillAmount = 1;
    for (int timeCount = from; timeCount >= 0; --timeCount) {
        co_await Delay(1);
        timerImage->SetActive(true);
        timerImage->ShowScore(timeCount);
        // The cast keeps this from being an integer division: at 7 the ring is 0.7 full.
        timerRing->fillAmount = static_cast<float>(timeCount) / from;
    }
    co_await Delay(1);
    onTimeUp.OnNext();
}

void OveluneModal::StartModal(std::int64_t totalNum, int requiredNum) const {
    constexpr std::int64_t mostShown = 999'999'999;
    // Only the text is capped, so 1,000,000,000 balls show as the cap with a plus sign; the
    // comparison below uses the true total.
    totalNumText->SetText(ToString(std::min(totalNum, mostShown), "N0") + (totalNum > mostShown ? "+" : ""));
    useNumText->SetText(Format("{0:N0}こ", requiredNum));

    // Holding exactly the price is enough. One flag drives both pairs, so paying and the shop are
    // never offered together.
    const bool isShort = totalNum < requiredNum;
    if (isShort) SoundLib::OveluneModalSound();
    shorageObject->SetActive(isShort);
    shopButton->SetActive(isShort);
    consumeObject->SetActive(!isShort);
    okButton->SetActive(!isShort);
}

void RevivalSmokeController::Configure(const LayoutNode& node) {
    smokeSprites_ = node.Require<std::vector<Sprite>>("smokeSprites");
    node.Read("smokeInterval", smokeInterval_);
}

Routine RevivalSmokeController::SmokeEffectRoutine() {
    const Ref<Image> picture = GetComponent<Image>();
    for (const Sprite& frame : smokeSprites_) {
        picture->SetSprite(frame);
        co_await Delay(smokeInterval_);
    }
    // Clears the image, or the last puff would stay on screen.
    picture->SetSprite({});
}

}  // namespace Zd::Scenes::Main
