/*
 * Runs a fixed pool of flying icons, one routine for each busy icon: a flip-book burst on the
 * runner, a curved flight, a short stay at the counter, then one point. An enabled image marks its
 * icon as taken, so enabling and disabling it is what claims and frees the icon. FinishEffect cuts
 * this short and scores what is still flying.
 */
#include "Scenes/Main/Hud/TreasureEffectManager.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Tween/Tweens.h"
#include "Scenes/Main/GameController.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(TreasureEffectManager);

namespace {

constexpr Vector2 imageSizeStart{512};
constexpr Vector2 imageSizeMoving{128};
// The frames from which on the icon is small, flies, and has arrived.
constexpr int smallFrame = 5;
constexpr int flyingFrame = 6;
constexpr int arrivedFrame = 7;

}  // namespace

void TreasureEffectManager::Configure(const LayoutNode& node) {
    sprites_ = node.Require<std::vector<Sprite>>("frames");
    animInterval_ = node.Require<float>("interval");
    node.Read("effectDuration", effectDuration_);
    if (sprites_.size() <= arrivedFrame) node.Fail("\"frames\" needs eight pictures.");
}

void TreasureEffectManager::Awake() {
    for (const Ref<Image>& image : images_) icons_.push_back({image, {}, {}});
}

void TreasureEffectManager::StartEffect() {
    // Play keeps the pointer to this icon across frames. That holds because icons_ is filled in
    // Awake and does not grow afterwards.
    const auto usable = std::ranges::find_if(icons_, [](const Icon& icon) { return !icon.image->IsEnabled(); });
    if (usable == icons_.end()) return game_->score.AddTreasureScore(1);
    usable->image->SetEnabled(true);
    usable->routine = StartRoutine(Play(&*usable));
}

void TreasureEffectManager::FinishEffect() {
    for (Icon& icon : icons_) {
        // The routine and the flight stop before the icon is counted. Otherwise Play could go on
        // to its own Finish and count the same treasure twice.
        icon.routine.Stop();
        icon.flight.Kill();
        if (icon.image->IsEnabled()) Finish(icon);
    }
}

Routine TreasureEffectManager::Play(Icon* icon) {
    co_await Burst(icon->image);
    icon->flight = Fly(icon->image);
    co_await icon->flight;
    icon->image->SetSprite(sprites_[arrivedFrame]);
    co_await Delay(0.1);
    Finish(*icon);
}

Routine TreasureEffectManager::Burst(Ref<Image> image) {
    const Ref<Camera> camera = game_->GetComponent<Camera>();
    for (FlipBook book(sprites_, animInterval_, false);; book.Step(Time::Delta())) {
        // Read anew each frame, so the burst stays on the runner while he moves. The flight starts
        // from the last position set here.
        const Vector2 runner = Screen::ToCanvas(camera->WorldToScreen(playerRect_->transform.Position()));
        image->GetTransform().SetPosition({runner, 0});
        image->GetTransform().SetSize(book.Index() < smallFrame ? imageSizeStart : imageSizeMoving);
        image->SetSprite(book.Picture());
        // The flying picture is already set at this point and stays for the whole flight. Play
        // puts in the arrival picture itself.
        if (book.Index() == flyingFrame) co_return;
        co_await NextFrame();
    }
}

Tween TreasureEffectManager::Fly(const Ref<Image>& image) const {
    const Vector3 from = image->GetTransform().Position();
    const Vector3 to = toTargetUI_->transform.Position() - Vector3(0, 4, 0);
    // A point beside the start, 100 higher and x across. Start and target are read once, so the
    // path stays as it was when the flight began.
    const auto aside = [&](float x) { return from + Vector3(x, 100, 0); };
    return Tweens::BezierPath(image, {aside(130), aside(100), aside(100), to, aside(200), to + Vector3(10, 0, 0)},
                              effectDuration_);
}

void TreasureEffectManager::Finish(Icon& icon) const {
    icon.image->SetEnabled(false);
    game_->score.AddTreasureScore(1);
}

}  // namespace Zd::Scenes::Main
