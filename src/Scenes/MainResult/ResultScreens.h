#pragma once

// The screens of the result scene, of which one is on view at a time. Those that only their layout names are in the
// source file.

#include "UI/Buttons/ButtonOnClick.h"
#include "View/MainResult/ScoreSummary.h"

namespace Zd::Scenes::MainResult {

class MainResultSceneController;
enum class MainBackKeyStatus;

class MainResultBase : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() { SetActive(false); }

protected:
    MainResultBase();

    void Awake() override;
    virtual void ButtonShareAction() {}

    // Comes into view, and gives the back key that meaning.
    void Appear(MainBackKeyStatus status);
    // Calls `show` with fractions that rise from 0 to 1.
    void CountUp(float seconds, const std::function<void(float)>& show);

    Bound<MainResultSceneController> mainResult;
    Tween counting;

private:
    Bound<ButtonOnClick> buttonTweetImage{this, "buttonTweetImage"};
};

// Score, distance, experience and medals.
class ResultTop : public MainResultBase {
public:
    void Show() override;

    // The daily limit has left no medals to count.
    bool medalCounterStopped = false;

private:
    void Awake() override;
    void ButtonShareAction() override;
    void ButtonScoreDetailAction() const;
    void ShowFigures(float fraction) const;

    Bound<View::ScoreSummary> summary{this, "summary"};
    Bound<Text> distance{this, "distance"};
    Bound<Text> exp{this, "exp"};
    Bound<Text> medal{this, "medal"};
    Bound<Object> newRecordObject{this, "newRecordObject"};
    Bound<ButtonOnClick> buttonScoreDetail{this, "buttonScoreDetail"};
};

// The medals before and after the video.
class VideoWatchingComplete : public MainResultBase {
public:
    void Show() override;

    int rewardNum = 0;

private:
    Bound<Text> medalBefore{this, "medalBefore"};
    Bound<Text> medalAfter{this, "medalAfter"};
};

}  // namespace Zd::Scenes::MainResult
