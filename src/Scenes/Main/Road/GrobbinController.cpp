/*
 * Animates the crumbs in four slots, where an optional burst serves both as the busy mark and as
 * the state of the animation. StartParticle claims the first empty slot and dresses its three
 * renderers. From then on the frame callback calls Show for that slot, which derives everything
 * from the time since the burst began and frees the slot at the end.
 */
#include "Scenes/Main/Road/GrobbinController.h"

#include "Runtime/Random.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(GrobbinController);

namespace {

constexpr int particleNum = 3;
constexpr float particleIntervalTime = 0.09F;
constexpr float waitTime = 0.3F;
constexpr float fadeTime = 0.2F;
constexpr float moveEndTime = 2.4F;

// The points of the world that the crumbs head for; the bursts take the two sets in turn.
constexpr Vector2 coordTable[2][particleNum] = {
    {{-0.79F, -1.75F}, {0.9F, -1.95F}, {0, -1.75F}},
    {{-1.2F, -1.2F}, {1.5F, -0.5F}, {-0.4F, -1.5F}},
};

}  // namespace

void GrobbinController::Start() {
    EveryFrame([this] {
        for (int slot = 0; slot < std::ssize(bursts_); ++slot) {
            if (bursts_[slot]) Show(slot);
        }
    });
}

void GrobbinController::StartParticle(MunchelKind kind) {
    const auto free = std::ranges::find_if(bursts_, [](const auto& burst) { return !burst; });
    if (free == bursts_.end()) return;
    *free = Burst{Time::Now(), Vector2(GetTransform().Position()) + Vector2(0, 0.2F)};
    for (int i = 0; i < particleNum; ++i) {
        // The renderers form one flat list with three to a slot, so slot 2 uses 6 to 8.
        SpriteRenderer& crumb = *particle[(free - bursts_.begin()) * particleNum + i];
        crumb.SetSprite(At(sprites_, static_cast<int>(kind)));
        crumb.GetTransform().SetLocalRotation({0, 0, Random::Scenery().Range(0, 360)});
    }
}

void GrobbinController::Show(int slot) {
    // A copy, as the loop may reset the slot.
    const Burst burst = Required(bursts_[slot]);
    for (int i = 0; i < particleNum; ++i) {
        // Each crumb sets off 0.09 s after the one before; a negative age means it is still
        // waiting.
        const float age =
            static_cast<float>(Time::Now() - burst.startTime) - particleIntervalTime * static_cast<float>(i);
        const bool over = age > waitTime + fadeTime;
        SpriteRenderer& crumb = *particle[slot * particleNum + i];
        crumb.SetEnabled(age >= 0 && !over);
        crumb.color.a = 1 - Clamp01((age - waitTime) / fadeTime);
        // A crumb lives 0.5 s of a 2.4 s path, so it fades out about a fifth of the way along.
        const Vector2 place = Lerp(burst.rootPosition, coordTable[slot % 2][i], age / moveEndTime);
        crumb.GetTransform().SetPosition({place, GetTransform().Position().z});
        if (over && i == particleNum - 1) bursts_[slot].reset();
    }
}

}  // namespace Zd::Scenes::Main
