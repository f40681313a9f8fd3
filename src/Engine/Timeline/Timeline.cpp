/*
 * Reads clips from a layout, drives the director with them and poses the keyed objects. Configure
 * collects the tracks, Awake binds them and groups those that compete with each other, and Start
 * registers Advance for the animation stage. The pose is then worked out anew from the director's
 * time.
 */
#include "Engine/Timeline/Timeline.h"

#include "Engine/Core/Frame.h"
#include "Engine/Layout/LayoutNode.h"

namespace Engine {

void Timeline::Configure(const LayoutNode& node) {
    for (const LayoutNode* clip : node.Data("clip")) ReadClip(*clip);
}

void Timeline::ReadClip(const LayoutNode& node) {
    const ClipSpan span{node.Require<double>("start"), node.Require<double>("length")};
    // Written as a negation so that NaN is refused too.
    if (!(span.length > 0)) node.Fail("a clip must last some time.");
    for (const LayoutNode* behaviour : node.Data("behaviour")) director.AddClip(span, ReadBehaviour(*behaviour));
    for (const LayoutNode* marker : node.Data("marker")) {
        // Marker times count from their clip's start: 0.5 in a clip that starts at 2 fires at 2.5.
        director.AddMarker(span.start + marker->Get("time", 0.0), ReadMarker(*marker));
    }
    for (const LayoutNode* element : node.Data("track")) {
        for (Track& track : Track::Read(*element, static_cast<float>(span.length))) {
            unbound_.push_back({span, std::move(track)});
        }
    }
}

void Timeline::Awake() {
    // Sorting before grouping leaves each group ordered by start, which Show relies on. Of clips
    // with equal starts, the later one in the layout wins.
    std::ranges::stable_sort(unbound_, {}, [](const Keys& keys) { return keys.span.start; });
    for (Keys& keys : std::exchange(unbound_, {})) {
        keys.track.Bind(*GetObject());
        const auto found = std::ranges::find_if(
            properties_, [&](const auto& property) { return property.front().track.CompetesWith(keys.track); });
        (found == properties_.end() ? properties_.emplace_back() : *found).push_back(std::move(keys));
    }
    // Sets the first pose now, before any Advance.
    Show();
}

void Timeline::Start() {
    Watch(Frame::On(Stage::Animation), [this] { Advance(); });
}

// A time that is about to be left is not shown, so a skipped clip never flashes up.
void Timeline::Advance() {
    if (!IsActiveAndEnabled()) return;
    director.Evaluate(Time::Delta());
    if (!director.IsAboutToJump()) Show();
}

// The pose depends on the time alone, however that was reached.
void Timeline::Show() const {
    const double time = director.Time();
    for (const std::vector<Keys>& property : properties_) {
        // Before any clip of the group has begun, its first one is shown, with a negative local
        // time.
        const Keys* latest = &property.front();
        for (const Keys& keys : property) {
            if (keys.span.HasBegun(time)) latest = &keys;
        }
        latest->track.Show(static_cast<float>(time - latest->span.start));
    }
}

}  // namespace Engine
