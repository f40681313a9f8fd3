#pragma once

// The flip-books that the run models of costumes and companions carry (docs/assets.md).

#include "Common/Prelude.h"

namespace Zd::Common {

NAMED_ENUM(AnimationName, Run, JumpUp, JumpDown, LeftRun, RightRun, LeftRunDamage, RightRunDamage, JumpOff, Sliding,
           GameoverDamage, Gameover, RocketRun, RocketLeftRun, RocketRightRun, jumpUp2, jumpUp3, Sliding2, Sliding3,
           LookBack);

struct AnimationClip {
    AnimationName name{};
    float animInterval = 0;
    bool loop = false;
    std::vector<Sprite> frames;
};

struct CostumeClips {
    std::vector<AnimationClip> animationInfoList;
    // The variants that are drawn by weight. A look-back's repeated part is already written out.
    std::vector<AnimationClip> jumpUpAnimationInfo, rollOverAnimationInfo, lookBackAnimationInfo;
};

class AnimationInfo : public Component {
public:
    // What the model carries; nothing of it stays in the scene.
    static std::shared_ptr<const CostumeClips> Of(const Layout& model);

private:
    void Configure(const LayoutNode& node) override;

    CostumeClips clips_;
};

class OtomoInfo : public Component {
public:
    struct OtomoAnimationInfo {
        Sprite icon;
        float animInterval = 0;
        // For a figure on that side of the road.
        std::vector<Sprite> leftSideTextures, rightSideTextures;
    };

    static OtomoAnimationInfo Of(const Layout& model);

private:
    void Configure(const LayoutNode& node) override;

    OtomoAnimationInfo otomoAnimationInfo_;
};

}  // namespace Zd::Common
