#pragma once

// The clock of a timeline. It starts and stops clips, which may overlap, and fires markers as its time passes them.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// From its start up to, but not including, its end. In seconds.
struct ClipSpan {
    double start = 0;
    double length = 0;

    double End() const { return start + length; }
    bool HasBegun(double time) const;
    bool Contains(double time) const;
};

// What a clip does.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnStart(ClipSpan /*clip*/) {}
    // In every evaluation while it plays, the first included.
    virtual void OnFrame(ClipSpan /*clip*/) {}
    // `byJump`: the time was set to outside the clip, rather than running past its end.
    virtual void OnStop(ClipSpan /*clip*/, bool /*byJump*/) {}
};

class PlayableDirector {
public:
    void AddClip(ClipSpan span, std::unique_ptr<PlayableBehaviour> behaviour);
    // It fires each time the time runs on from it or over it, and never in a jump.
    void AddMarker(double time, std::function<void()> fire);

    // The time last set, or else that of the last evaluation.
    double Time() const { return jump_.value_or(time_); }
    // Takes effect at the next evaluation, which lands exactly there. It is kept from going below 0.
    void SetTime(double time);
    bool IsAboutToJump() const { return jump_.has_value(); }

    // Moves on, and then runs stops, starts, markers and frames, in that order.
    void Evaluate(double seconds);

private:
    struct Clip {
        ClipSpan span;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool playing = false;
    };

    struct Marker {
        double time;
        std::function<void()> fire;
    };

    void StopAndStartClips(bool byJump);
    void FireMarkers(ClipSpan passed) const;

    std::vector<Clip> clips_;
    std::vector<Marker> markers_;
    double time_ = 0;
    std::optional<double> jump_;
};

}  // namespace Engine
