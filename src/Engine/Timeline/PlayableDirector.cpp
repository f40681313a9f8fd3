/*
 * Moves a clock and tells clips and markers what the move meant. Evaluate takes a pending jump or
 * else adds the seconds, and then goes through the clips and markers. A flag in each clip
 * remembers whether it plays, so that starts and stops alternate.
 */
#include "Engine/Timeline/PlayableDirector.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// So that whole steps of 1/60 s reach the times that they add up to.
constexpr double tolerance = 1e-4;

}  // namespace

bool ClipSpan::HasBegun(double time) const {
    return time + tolerance >= start;
}

bool ClipSpan::Contains(double time) const {
    // Both ends shift by the tolerance, so at 0.99995 a clip from 0 to 1 is over and one that
    // starts at 1 has begun.
    return HasBegun(time) && time + tolerance < End();
}

void PlayableDirector::AddClip(ClipSpan span, std::unique_ptr<PlayableBehaviour> behaviour) {
    clips_.push_back({span, std::move(behaviour)});
}

void PlayableDirector::AddMarker(double time, std::function<void()> fire) {
    // Markers stay sorted by time, and those of equal time fire in the order they were added.
    markers_.insert(std::ranges::upper_bound(markers_, time, {}, &Marker::time), {time, std::move(fire)});
}

void PlayableDirector::SetTime(double time) {
    jump_ = std::max(time, 0.0);
}

void PlayableDirector::Evaluate(double seconds) {
    // Taken out before any callback runs, so a time set by a callback waits for the next
    // evaluation.
    const std::optional<double> jump = std::exchange(jump_, std::nullopt);
    const ClipSpan passed{time_, seconds};
    time_ = jump.value_or(passed.End());

    StopAndStartClips(jump.has_value());
    if (!jump) FireMarkers(passed);
    for (const Clip& clip : clips_) {
        if (clip.playing) clip.behaviour->OnFrame(clip.span);
    }
}

void PlayableDirector::StopAndStartClips(bool byJump) {
    // Two loops, so that every stop comes before the first start.
    for (Clip& clip : clips_) {
        if (!clip.span.Contains(time_) && std::exchange(clip.playing, false)) clip.behaviour->OnStop(clip.span, byJump);
    }
    for (Clip& clip : clips_) {
        if (clip.span.Contains(time_) && !std::exchange(clip.playing, true)) clip.behaviour->OnStart(clip.span);
    }
}

void PlayableDirector::FireMarkers(ClipSpan passed) const {
    for (const Marker& marker : markers_) {
        if (passed.Contains(marker.time)) marker.fire();
    }
}

}  // namespace Engine
