/*
 * Plays house advertisements: a timed movie screen and a banner strip. A movie goes through Load,
 * IsPrepared and Play, and each load is good for one showing. Results arrive through streams; a
 * movie shown reports its start, then its finish if it ran the full time, and then its closing.
 * The Ads service supplies the outcome that decides whether a movie loads, fails or closes early.
 */
#include "Platform/Ads/Ads.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Text.h"
#include "Engine/Widgets/Button.h"
#include "Runtime/Provided.h"

namespace Platform {

using namespace Engine;

// The movie: a countdown in real time, and a button that ends it early.
class HouseAd : public Component {
public:
    static constexpr double seconds = 5;

    double Elapsed() const { return Time::Real() - started_; }
    bool IsOver() const { return Elapsed() >= seconds; }

    bool isSkipped = false;

private:
    void Awake() override {
        // Just sets a flag. MovieAd::Show waits for it and removes the screen itself, so the
        // closing is reported from one place.
        Watch(buttonAdSkip->onClick, [this] { isSkipped = true; });
        EveryFrame([this] { ShowTimeLeft(); });
        ShowTimeLeft();
    }

    void ShowTimeLeft() const {
        // The last frame may come late: at 5.2 seconds the rest would be negative, and it is held
        // at 0.
        const double left = std::max(seconds - Elapsed(), 0.0);
        // Rounded up, so 4.2 seconds left read as 5, and 0 appears only when the time is up.
        textCountdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        imageCountdown->fillAmount = static_cast<float>(left / seconds);
    }

    Bound<Button> buttonAdSkip{this, "buttonAdSkip"};
    Bound<Text> textCountdown{this, "textCountdown"};
    Bound<Image> imageCountdown{this, "imageCountdown"};
    double started_ = Time::Real();
};

REGISTER_COMPONENT(HouseAd);

AdOutcome MovieAd::Outcome() const {
    return Provided<Ads>().OutcomeOf(network_);
}

void MovieAd::Load(const std::string& unitId) {
    // Cleared at once, so the earlier load cannot be played while the new one is under way.
    isLoaded_ = false;
    StartRoutine(Fetch(!unitId.empty()));
}

Routine MovieAd::Fetch(bool hasUnit) {
    // Waits a frame so that Load returns before its result is reported, and the caller can still
    // subscribe in between.
    co_await NextFrame();
    isLoaded_ = hasUnit && Outcome() != AdOutcome::empty;
    if (!isLoaded_) onLoadFailed.OnNext(Ads::noFillCode);
}

bool MovieAd::IsPrepared() const {
    // Asks for the outcome again, because it may have changed since the load.
    return isLoaded_ && Outcome() != AdOutcome::empty;
}

void MovieAd::Play() {
    // Uses up the load before the routine starts. A second Play without a new Load ends in
    // onFailed.
    StartRoutine(Show(std::exchange(isLoaded_, false)));
}

Routine MovieAd::Show(bool isPrepared) {
    if (!isPrepared || Outcome() == AdOutcome::failed) {
        co_await NextFrame();
        co_return onFailed.OnNext("The movie cannot be shown.");
    }

    // Placed in the persistent world rather than under this object, which is why OnDestroy has to
    // remove it.
    screen_ = Instantiate("HouseAd", World::Persistent());
    const Ref<HouseAd> movie = screen_->GetComponent<HouseAd>();
    onStarted.OnNext("6000");
    co_await WaitUntil([&] {
        return movie->IsOver() || movie->isSkipped || (Outcome() == AdOutcome::closed && movie->Elapsed() >= 1);
    });
    // Tests the time and not the reason for ending: a movie skipped after 2 seconds reports
    // onClosed without onFinished.
    if (movie->IsOver()) onFinished.OnNext();
    screen_->Destroy();
    onClosed.OnNext();
}

void MovieAd::OnDestroy() {
    if (screen_) screen_->Destroy();
}

void BannerAd::Load(const std::string& unitId) {
    StartRoutine(Fetch(!unitId.empty()));
}

Routine BannerAd::Fetch(bool hasUnit) {
    co_await NextFrame();
    hasUnit&& Provided<Ads>().hasBanner ? onLoaded.OnNext() : onLoadFailed.OnNext(Ads::noFillCode);
}

void BannerAd::Show(Vector2 corner, Vector2 size) {
    // Made on the first showing and kept, since Hide merely switches it off.
    if (!view_) view_ = Instantiate("HouseBanner", GetObject());
    view_->SetActive(true);

    // It hangs from the middle of the lower edge, so that it stays there when the window changes.
    const Vector2 screen = view_->transform.Size();
    Transform& strip = view_->Child("strip")->transform;
    strip.SetSize(size);
    // Turns a corner measured from the top left into an offset from the middle of the lower edge.
    // On a 1080 by 1920 screen, a 320 by 100 strip with its corner at (380, 1820) lands at (0, 0).
    strip.SetAnchoredPosition({corner.x + (size.x - screen.x) / 2, screen.y - corner.y - size.y});
    onStarted.OnNext();
}

void BannerAd::Hide() {
    if (view_) view_->SetActive(false);
}

}  // namespace Platform
