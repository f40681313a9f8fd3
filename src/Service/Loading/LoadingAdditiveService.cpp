/*
 * Animates the iris by resizing a sphere every frame. Each scaling takes a new number and stops
 * once a later scaling or Hide has raised it, so the latest call wins.
 */
#include "Service/Loading/LoadingAdditiveService.h"

namespace Zd::Service {
namespace {

constexpr float closingSeconds = 0.5F;
constexpr float openingSeconds = 1;
// The open iris, in lengths of the screen's longer side.
constexpr float maxScale = 1.5F;

}  // namespace

void LoadingAdditiveService::Awake() {
    backend_ = Instantiate("LoadingAdditive", GetObject())->Child("backend");
    sphere_ = backend_->Child("sphere");
    Hide();
}

void LoadingAdditiveService::Hide() {
    ++latestScaling_;
    backend_->SetActive(false);
}

Task<> LoadingAdditiveService::AdditiveStart(Scene scene) {
    // Watchers hear of the start before the iris begins to close.
    onLoadingAdditiveStart.OnNext(scene);
    co_await Scaling(closingSeconds, 1, 0);
}

Task<> LoadingAdditiveService::AdditiveEnd(Scene scene) {
    // An opening that was overtaken neither hides the iris nor publishes the end, since the newer
    // call now owns it.
    if (!co_await Scaling(openingSeconds, 0, 1)) co_return;
    Hide();
    onLoadingAdditiveEnd.OnNext(scene);
}

Task<bool> LoadingAdditiveService::Scaling(float playTime, float from, float to) {
    const int scaling = ++latestScaling_;
    backend_->SetActive(true);
    for (float elapsed = 0; IsAlive() && scaling == latestScaling_; elapsed += Time::Delta()) {
        const Vector2 screen = backend_->transform.Size();
        // On a 1080 by 1920 screen the open size is 2880, and halfway through it is 1440. The size
        // is set before the time check, so the last step is applied too.
        sphere_->transform.SetSize(
            Vector2(Lerp(from, to, elapsed / playTime) * maxScale * std::max(screen.x, screen.y)));
        if (elapsed >= playTime) co_return true;
        co_await NextFrame();
    }
    co_return false;
}

}  // namespace Zd::Service
