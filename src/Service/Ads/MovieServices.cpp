/*
 * Runs a movie from choosing the network to loading the next one. Play reports the start, waits
 * for the movie to fail or close, reports the end, and then calls back before publishing that the
 * play is over. The reward service uses those streams to pause its readiness messages.
 */
#include "Service/Ads/MovieServices.h"

#include "Runtime/Timers.h"

namespace Zd::Service {

void MovieService::Setup(const Ref<NetworkMovie>& movie) {
    // Dropping the network's earlier movie first keeps one entry per network, so a repeated setup
    // cannot make it be tried twice.
    std::erase_if(movies_, [&](const auto& held) { return held->AdType() == movie->AdType(); });
    movies_.push_back(movie);
}

Ref<NetworkMovie> MovieService::FirstReady(std::optional<AdDistributer> only) const {
    for (const auto& movie : movies_) {
        if ((!only || movie->AdType() == only) && movie->IsPlay()) return movie;
    }
    return {};
}

void MovieService::Load() const {
    for (const auto& movie : movies_) movie->Load();
}

Task<> MovieService::Play(std::function<void(bool)> movieFinished, std::optional<AdReport> report,
                          std::optional<AdDistributer> only) {
    onIsPlay.OnNext(false);
    const Ref<NetworkMovie> movie = FirstReady(only);
    if (!movie) co_return movieFinished(false);

    std::int64_t historyId = 0;
    try {
        // The start is reported before the movie runs; if that fails, no movie is shown and the
        // caller hears false before the exception goes on.
        if (report) historyId = co_await report->SendStart(movie->Begin());
    } catch (...) {
        movieFinished(false);
        throw;
    }

    movie->Play();
    onPlay.OnNext(movie->AdType());
    co_await WaitUntil([movie] { return movie->IsFinished(); });

    // The player has seen the movie, so a bad answer to this report takes nothing away.
    try {
        // The id stays 0 when the caller gave no report, and then no finish is sent either.
        if (historyId != 0) co_await report->SendFinish(movie->Finish(), historyId);
    } catch (...) {
        ReportUnobserved();
    }

    movieFinished(movie->IsSuccess());
    onPlayFinished.OnNext(movie->AdType());
    movie->Load();
}

void MovieRewardService::Awake() {
    Watch(onPlay, [this] { isPlaying_ = true; });
    Watch(onPlayFinished, [this] { isPlaying_ = false; });
    Watch(Interval(10), [this] {
        if (!isPlaying_) onIsPlay.OnNext(IsPlay());
    });
}

bool MovieInterstitialService::IsPlayMovieInterstitial() {
    if (!instance || !instance->IsPlay()) return false;
    instance->onIsPlay.OnNext(true);
    return true;
}

}  // namespace Zd::Service
