#pragma once

// What the revival shows. RestartController watches their buttons, and shows one panel at a time.

#include "UI/Buttons/ButtonOnClick.h"
#include "UI/Items/ScoreLayout.h"

namespace Zd::Scenes::Main {

// The ways on, and a countdown that runs while it is shown.
class RevivalModal : public Component {
public:
    struct Offer {
        std::int64_t score = 0;
        int revivalsLeft = 0;
        std::optional<int> ballPrice;
        bool hasVideo = false;
    };

    void StartModal(const Offer& offer);

    Bound<ButtonOnClick> oveluneButton{this, "oveluneButton"};
    Bound<ButtonOnClick> videoButton{this, "videoButton"};
    Bound<ButtonOnClick> resultButton{this, "resultButton"};
    Bound<ButtonOnClick> buttonLegal{this, "buttonLegal"};
    Subject<> onTimeUp;

private:
    Routine CountDown();

    Bound<ScoreLayout> scoreLayout{this, "scoreLayout"};
    Bound<ScoreLayout> timerImage{this, "timerImage"};
    Bound<Image> timerRing{this, "countdownRing"};
    Bound<Text> revivalNumText{this, "revivalNumText"};
    Bound<Text> ovelneNumText{this, "ovelneNumText"};
};

// Confirms the price in balls, or leads to the shop if the player holds too few.
class OveluneModal : public Component {
public:
    void StartModal(std::int64_t totalNum, int requiredNum) const;

    Bound<ButtonOnClick> okButton{this, "okButton"};
    Bound<ButtonOnClick> shopButton{this, "shopButton"};
    Bound<ButtonOnClick> closeButton{this, "closeButton"};
    Bound<ButtonOnClick> buttonLegal{this, "buttonLegal"};

private:
    Bound<Object> consumeObject{this, "consumeObject"};
    Bound<Object> shorageObject{this, "shorageObject"};
    Bound<Text> useNumText{this, "useNumText"};
    Bound<Text> totalNumText{this, "totalNumText"};
};

class VideoFailureModal : public Component {
public:
    Bound<ButtonOnClick> closeButton{this, "closeButton"};
};

// The puff, on its object's image, from which the runner comes back.
class RevivalSmokeController : public Component {
public:
    void StartSmokeEffect() { StartRoutine(SmokeEffectRoutine()); }

private:
    void Configure(const LayoutNode& node) override;
    Routine SmokeEffectRoutine();

    std::vector<Sprite> smokeSprites_;
    float smokeInterval_ = 0.08F;
};

}  // namespace Zd::Scenes::Main
