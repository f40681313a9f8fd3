#pragma once

// The runner's picture: its costume's flip-books, its blinking and its shadow. The template <RunnerFigure> has them
// all.

#include "Common/AnimationInfo.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scenes/Main/Effects/FlipBook.h"
#include "Scenes/Main/Player/GroundProbe.h"

namespace Zd::Scenes::Main {

class AnimationController : public Component {
public:
    // A jump, a roll and a look back are drawn from the costume's variants.
    void StartAnimation(AnimationName name);
    // Whether it has played to its end once.
    bool animSequence() const { return book_.IsFinished(); }

private:
    void Awake() override;
    const AnimationClip* Choose(AnimationName name) const;
    void Show() const;

    Ref<SpriteRenderer> renderer_;
    std::shared_ptr<const CostumeClips> costume_;
    FlipBook book_;
};

// Lies on whatever is under the runner, and shrinks with the height above that.
class ShadowProjectorController : public Component {
public:
    void SetRollOverSAspectRatio(bool rollOver) { aspectRatio_ = rollOver ? 1.3F : 1; }
    void ShowHideShadow(bool show) const { SetActive(show); }

private:
    void Start() override;
    void Project() const;

    Bound<GroundProbe> probe_{this, "raycastObject"};
    float aspectRatio_ = 1;
};

class CharacterController : public Component {
public:
    void StartPlayerFlush();
    void StopPlayerFlush();

private:
    Routine Blink();
    void Show(bool show) const;

    Bound<ShadowProjectorController> shadow_{this, "ShadowProjectorController"};
    RoutineHandle blink_;
};

}  // namespace Zd::Scenes::Main
