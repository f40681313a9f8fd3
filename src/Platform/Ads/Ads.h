#pragma once

// The two advertising networks. Both play the same house advertisement, and both have it ready a frame after it is
// asked for. `Ads` is the provided service through which tests steer them.

#include <array>

#include "Engine/Core/Component.h"
#include "Runtime/Enum.h"

namespace Platform {

// `watched` leaves it to the player, who can still close the movie early; `empty` means that no load is filled.
NAMED_ENUM(AdOutcome, watched, closed, failed, empty);

struct Ads {
    AdOutcome& OutcomeOf(int network) { return Runtime::At(outcomes, network - 1); }

    std::array<AdOutcome, 2> outcomes{};
    bool hasBanner = true;

    // What the networks say when they have nothing to show.
    static constexpr int noFillCode = 3;
    // They place the banner in canvas units, which are as fine as the dots of such a phone.
    static constexpr float dotsPerInch = 320;
};

// One format of one network (1 or 2). A showing that fails reports no close.
class MovieAd : public Engine::Component {
public:
    explicit MovieAd(int network) : network_(network) {}

    // Drops the movie that it holds. Without a unit id nothing is filled.
    void Load(const std::string& unitId);
    bool IsPrepared() const;
    // Takes the screen and all input until the movie ends or is closed.
    void Play();

    Runtime::Subject<int> onLoadFailed;
    // With the key of the network whose movie was mediated.
    Runtime::Subject<std::string> onStarted;
    Runtime::Subject<> onFinished;
    Runtime::Subject<std::string> onFailed;
    Runtime::Subject<> onClosed;

private:
    void OnDestroy() override;
    AdOutcome Outcome() const;
    Runtime::Routine Fetch(bool hasUnit);
    Runtime::Routine Show(bool isPrepared);

    int network_;
    bool isLoaded_ = false;
    Runtime::Ref<Engine::Object> screen_;
};

// A strip that takes no input.
class BannerAd : public Engine::Component {
public:
    void Load(const std::string& unitId);
    // From the top left corner of the screen.
    void Show(Engine::Vector2 corner, Engine::Vector2 size);
    void Hide();

    Runtime::Subject<> onLoaded;
    Runtime::Subject<int> onLoadFailed;
    Runtime::Subject<> onStarted;

private:
    Runtime::Routine Fetch(bool hasUnit);

    Runtime::Ref<Engine::Object> view_;
};

}  // namespace Platform
