/*
 * Draws the runner with three components that work side by side. AnimationController picks a clip
 * of the costume and steps its flip-book with game time. ShadowProjectorController places the
 * shadow on the ground found by the probe. CharacterController blinks by switching the picture and
 * the shadow together, so neither is seen without the other.
 */
#include "Scenes/Main/Player/CharacterController.h"

#include "Model/MainServerData.h"
#include "Scenes/Main/Util.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(AnimationController);
REGISTER_COMPONENT(ShadowProjectorController);
REGISTER_COMPONENT(CharacterController);

void AnimationController::Awake() {
    renderer_ = GetComponent<SpriteRenderer>();
    costume_ = MainServerData::instance()->cosplayAnimationInfo;
    // Without a chosen costume this layout supplies the clips, so Choose can rely on costume_
    // being set.
    if (!costume_) costume_ = AnimationInfo::Of(Resources::GetLayout("Cosplay1000"));
    EveryFrame([this] {
        if (book_.Step(Time::Delta())) Show();
    });
}

void AnimationController::StartAnimation(AnimationName name) {
    const AnimationClip* clip = Choose(name);
    book_ = clip ? FlipBook(clip->frames, clip->animInterval, clip->loop) : FlipBook();
    Show();
}

const AnimationClip* AnimationController::Choose(AnimationName name) const {
    const MainServerData& run = *MainServerData::instance();
    // The number drawn from the rates is the index into the variants, so both lists must be in the
    // same order. The pointer leads into the costume, which costume_ keeps alive.
    const auto draw = [](const auto& variants, const auto& rates) { return &At(variants, Util::GetRandomNo(rates)); };
    if (name == AnimationName::JumpUp) return draw(costume_->jumpUpAnimationInfo, run.jumpUpAnimationRate);
    if (name == AnimationName::Sliding) return draw(costume_->rollOverAnimationInfo, run.rollOverAnimationRate);
    if (name == AnimationName::LookBack) return draw(costume_->lookBackAnimationInfo, run.lookBackAnimationRate);

    const auto found = std::ranges::find(costume_->animationInfoList, name, &AnimationClip::name);
    return found == costume_->animationInfoList.end() ? nullptr : &*found;
}

// A clip without frames leaves the last picture.
void AnimationController::Show() const {
    if (Sprite picture = book_.Picture()) renderer_->SetSprite(std::move(picture));
}

void ShadowProjectorController::Start() {
    // After the frame's movement, so that the shadow follows the height the runner has now and not
    // that of the frame before.
    AfterEveryFrame([this] { Project(); });
}

void ShadowProjectorController::Project() const {
    constexpr float lift = 0.03F;
    const float feet = GetObject()->Parent()->transform.Position().y;
    const float height = feet - probe_->GroundBelow(feet).value_or(0);
    // Feet 2 above the ground give 1 / 1.6 = 0.625, and the shadow lies 1.97 below them. Feet
    // below the ground count as height 0, so the shadow never grows beyond its full size.
    const float size = 1 / (1 + 0.3F * std::max(height, 0.0F));
    GetTransform().SetLocalPosition({0, lift - height, 0});
    GetTransform().SetLocalScale({size * aspectRatio_, size, 1});
}

void CharacterController::StartPlayerFlush() {
    // A second start leaves the running blink alone, so its rhythm does not begin again.
    if (!blink_.IsRunning()) blink_ = StartRoutine(Blink());
}

void CharacterController::StopPlayerFlush() {
    blink_.Stop();
    // The blink may have been stopped while the runner was hidden.
    Show(true);
}

Routine CharacterController::Blink() {
    for (bool show = false;; show = !show) {
        Show(show);
        co_await Delay(MainServerData::instance()->flushInterval);
    }
}

void CharacterController::Show(bool show) const {
    GetComponent<SpriteRenderer>()->SetEnabled(show);
    shadow_->ShowHideShadow(show);
}

}  // namespace Zd::Scenes::Main
