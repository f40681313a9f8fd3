// On the home models of costumes and companions: the figure idles, blinks and wanders within its lane, and is glad
// when it is tapped.

#include "Engine/Animation/Animator.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Random.h"
#include "Runtime/Timers.h"
#include "Service/Manager/Audio.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes::Home {

// Play hands these names to the animator as state names, so renaming one here means renaming the
// state in the models.
NAMED_ENUM(AnimationPattern, Default, WalkLeft, WalkRight, EyeMotion, SmileMotion, IdleFire);

// Two routines share the figure: walk_ moves it, touch_ reacts to a tap. A timer chooses the next
// pattern whenever no animation is playing.
class HomeWalker : public Component {
    Bound<Animator> animator{this, "figure"};
    Bound<ButtonOnClick> button{this, "button"};

    void Configure(const LayoutNode& node) override {
        node.Read("moveSpeed", moveSpeed_);
        node.Read("animationList", animationList_);
        touchSound_ = node.Require<SEList>("touchSound");
    }

    void Start() override {
        Play(AnimationPattern::Default);
        Watch(button->onClick, [this] {
            // Taps during a running reaction are ignored, so the scale tweens of two reactions do
            // not overlap.
            if (!touch_.IsRunning()) touch_ = StartRoutine(CharacherTouch());
        });
        // The check comes every 1.5 seconds, so a finished animation may be followed by a rest of
        // up to that long. A smile that is still playing holds off the next pattern too.
        Watch(Interval(1.5), [this] {
            if (!animator->IsPlaying()) AnimationChange();
        });
    }

    void Play(AnimationPattern pattern) const {
        // Some models spell this one state so.
        const bool misspelt = pattern == AnimationPattern::WalkRight && animator->HasState("WalKRight");
        animator->Play(misspelt ? "WalKRight" : NameOf(pattern));
    }

    float X() const { return GetTransform().LocalPosition().x; }
    // Positions count from the lane's centre: in a lane 300 wide, the figure is over at 150 or
    // -150.
    bool IsOverMoveArea() const { return std::abs(X()) >= GetObject()->Parent()->transform.Size().x / 2; }

    void AnimationChange() {
        const bool turnsBack = IsOverMoveArea();
        const AnimationPattern back = X() > 0 ? AnimationPattern::WalkLeft : AnimationPattern::WalkRight;
        // At the edge nothing is drawn by chance: the figure walks back towards the centre, right
        // of it to the left and otherwise to the right.
        const AnimationPattern pattern = turnsBack ? back : Random::Scenery().Pick(animationList_);
        // Needed before the new animation starts. A walk that was still waiting would take that
        // animation for its own, and at its end kill the new move, as both use move_.
        StopWalking();
        Play(pattern);
        if (pattern == AnimationPattern::WalkLeft) walk_ = StartRoutine(Moving(-1, turnsBack));
        if (pattern == AnimationPattern::WalkRight) walk_ = StartRoutine(Moving(1, turnsBack));
    }

    // As long as the walk's animation lasts. Only the way back may cross the lane's edge.
    Routine Moving(float direction, bool turnsBack) {
        // The distance is covered in 5 seconds, so moveSpeed_ is a length per walk: 30 means 30
        // units in all, or less if the animation ends sooner.
        move_ = Tweens::LocalMove(this, GetTransform().LocalPosition() + Vector3(direction * moveSpeed_, 0, 0), 5);
        // A walk back begins at or beyond the edge, so the edge test would end it at once; it is
        // left out for that case.
        co_await WaitUntil([this, turnsBack] { return !animator->IsPlaying() || (!turnsBack && IsOverMoveArea()); });
        move_.Kill();
        // Stands on both feet, wherever in its stride it was.
        Play(AnimationPattern::Default);
        // With nothing playing any more, the timer in Start is free to choose again.
        animator->Stop();
    }

    void StopWalking() const {
        walk_.Stop();
        move_.Kill();
    }

    Routine CharacherTouch() {
        // A walk left running would put the figure back to Default when it ends, and cut the smile
        // short.
        StopWalking();
        Tweens::Sequence(this)
            .Append(Tweens::Scale(this, 0.9F, 0.1F))
            .Append(Tweens::Scale(this, 1.1F, 0.1F))
            .Append(Tweens::Scale(this, 1, 0.2F));
        Play(AnimationPattern::SmileMotion);
        Manager::Audio::PlaySE(touchSound_);
        // The routine lasts as long as the smile, and with it the time in which further taps are
        // ignored. The scaling, 0.4 seconds in all, runs alongside and is not waited for.
        co_await WaitWhile([this] { return animator->IsPlaying(); });
    }

    float moveSpeed_ = 30;
    std::vector<AnimationPattern> animationList_{AnimationPattern::Default, AnimationPattern::WalkLeft,
                                                 AnimationPattern::WalkRight, AnimationPattern::EyeMotion};
    SEList touchSound_{};
    RoutineHandle walk_;
    RoutineHandle touch_;
    Tween move_;
};

REGISTER_COMPONENT(HomeWalker);

}  // namespace Zd::Scenes::Home
