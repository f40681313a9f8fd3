/*
 * Reads the keys of a track element, finds the object that they drive, and writes their value at a
 * given time to it. Read makes one Track for each property present, and Bind must find the target
 * before Show has an effect. Show lets ValueAt blend the keys and hands the result to the
 * property's setter.
 */
#include "Engine/Animation/Track.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Layout/LayoutNode.h"
#include "Runtime/Strings.h"

namespace Engine {
namespace {

// Returns a reference into the component, so that the caller's write changes it directly. A
// CanvasGroup comes before a Renderer, and a Graphic is the last resort.
float& AlphaOf(Object& object) {
    if (const Ref<CanvasGroup> group = object.FindComponent<CanvasGroup>()) return group->alpha;
    if (const Ref<Renderer> renderer = object.FindComponent<Renderer>()) return renderer->color.a;
    return object.GetComponent<Graphic>()->color.a;
}

// One number serves every axis; with two, z is `depth`.
Vector3 ParseKey(const std::string& text, float depth) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text, " ")) {
        // Skips the empty words that repeated spaces, or a space after a comma, can leave.
        if (!word.empty()) numbers.push_back(ParseFloat(word));
    }
    if (numbers.empty() || numbers.size() > 3) throw FormatError("a key has one to three numbers.");
    if (numbers.size() == 1) return Vector3(numbers[0]);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : depth};
}

// Spreads the keys from 0 to the full length: 3 keys over 1 s get 0, 0.5 and 1. A single key gets
// just 0, and the loop with its division by count - 1 does not run.
std::vector<float> EvenTimes(std::size_t count, float length) {
    std::vector<float> times{0};
    for (std::size_t i = 1; i < count; ++i)
        times.push_back(length * static_cast<float>(i) / static_cast<float>(count - 1));
    return times;
}

}  // namespace

struct Track::Property {
    const char* name;
    void (*set)(Object& object, Vector3 value);
    float depth = 0;
    bool stepped = false;
};

std::vector<Track> Track::Read(const LayoutNode& node, float length) {
    // Static because tracks keep pointers to these entries, and CompetesWith compares those
    // pointers. The depth of 1 turns a scale of "2 3" into (2, 3, 1), so z is not flattened.
    static constexpr Property properties[] = {
        {"at", [](Object& object, Vector3 value) { object.transform.SetAnchoredPosition(value); }},
        {"position", [](Object& object, Vector3 value) { object.transform.SetLocalPosition(value); }},
        {"scale", [](Object& object, Vector3 value) { object.transform.SetLocalScale(value); }, 1},
        {"angle", [](Object& object, Vector3 value) { object.transform.SetLocalRotation({0, 0, value.x}); }},
        {"rotation", [](Object& object, Vector3 value) { object.transform.SetLocalRotation(value); }},
        {"alpha", [](Object& object, Vector3 value) { AlphaOf(object) = Clamp01(value.x); }},
        {"active", [](Object& object, Vector3 value) { object.SetActive(value.x != 0); }, 0, true},
    };

    std::vector<Track> tracks;
    for (const Property& property : properties) {
        const std::string* keys = node.Find(property.name);
        if (!keys) continue;
        Track& track = tracks.emplace_back();
        track.property_ = &property;
        track.path_ = node.Get<std::string>("target");
        track.place_ = node.place;
        node.Read("ease", track.ease_);
        try {
            for (const std::string& key : Split(*keys, ",")) track.values_.push_back(ParseKey(key, property.depth));
        } catch (const FormatError& error) {
            node.Fail(std::string("\"") + property.name + "\": " + error.what());
        }
        track.times_ = node.Get("times", EvenTimes(track.values_.size(), length));
        // Equal neighbouring times pass as sorted. They make a jump, since ValueAt takes the later
        // key from that time on.
        if (track.times_.size() != track.values_.size() || !std::ranges::is_sorted(track.times_)) {
            node.Fail(std::string("\"times\" needs one rising time for each key of \"") + property.name + "\".");
        }
    }
    return tracks;
}

void Track::Bind(Object& root) {
    target_ = path_.empty() ? Ref(&root) : root.Find(path_);
    if (!target_) throw LayoutError(place_ + ": \"target\": there is no object \"" + path_ + "\" under the animator.");
}

void Track::Show(float seconds) const {
    // Does nothing while the track is unbound or once its target is gone.
    if (target_) property_->set(*target_, ValueAt(seconds));
}

Vector3 Track::ValueAt(float seconds) const {
    // Finds the first key later than `seconds`. With times 0, 0.5 and 1, a time of 0.75 gives next
    // = 2 and last = 1, and a linear fraction of 0.5. Before the first key the first value holds,
    // and from the last key on the last value.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times_, seconds) - times_.begin());
    if (next == 0) return values_.front();
    const std::size_t last = next - 1;
    if (next == times_.size() || property_->stepped) return values_[last];
    // The divisor is above 0 even among equal times, because times_[last] <= seconds <
    // times_[next].
    const float fraction = Eased(ease_, (seconds - times_[last]) / (times_[next] - times_[last]));
    return values_[last] + (values_[next] - values_[last]) * fraction;
}

}  // namespace Engine
