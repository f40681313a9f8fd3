/*
 * Plays one state at a time by moving a clock and posing objects from it. Configure reads the
 * states and enters the first, and Awake binds their tracks. While the animator is enabled and
 * playing, the animation stage runs Advance, which moves the clock and calls Show to apply the
 * pose. current_ points into states_, so that vector must not change once Configure has entered a
 * state.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Frame.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {
namespace {

// So that whole steps of 1/60 s reach the times that they add up to.
constexpr double tolerance = 1e-5;

void ShowSprite(const Object& object, const Sprite& sprite) {
    if (const Ref<Renderer> renderer = object.FindComponent<Renderer>()) return renderer->SetSprite(sprite);
    object.GetComponent<Image>()->SetSprite(sprite);
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Configure(const LayoutNode& node) {
    for (const LayoutNode* state : node.Data("state")) states_.push_back(ReadState(*state));
    if (states_.empty()) node.Fail("an Animator needs a <state>.");
    // Checked after all states are read, so that a state can name one that comes later in the
    // layout.
    for (const State& state : states_) {
        if (!state.next.empty() && !HasState(state.next))
            node.Fail("\"next\": there is no state \"" + state.next + "\".");
    }
    Enter(states_.front(), 0);
}

Animator::State Animator::ReadState(const LayoutNode& node) {
    State state{.name = node.Require<std::string>("name"), .next = node.Get<std::string>("next")};
    node.Read("loop", state.loops);
    node.Read("frames", state.frames);
    // Frames decide the length themselves: 4 of them at an interval of 0.1 last 0.4 s.
    state.length = state.frames.empty() ? node.Get("length", 1.0F)
                                        : node.Require<float>("interval") * static_cast<float>(state.frames.size());
    // Written as a negation so that NaN fails too. Show divides by this length.
    if (!(state.length > 0)) node.Fail("a state must last some time.");
    for (const LayoutNode* track : node.Data("track")) {
        std::ranges::move(Track::Read(*track, state.length), std::back_inserter(state.tracks));
    }
    return state;
}

void Animator::Awake() {
    for (State& state : states_) {
        for (Track& track : state.tracks) track.Bind(*GetObject());
    }
}

void Animator::OnEnable() {
    clock_ = Frame::On(Stage::Animation).SubscribeWhile(playing_, [this] { Advance(); });
    Show();
}

void Animator::OnDisable() {
    clock_.Dispose();
    // Rewinds only if the object itself is hidden. If just this component is disabled, the state
    // and its time are kept for the next OnEnable.
    if (!IsActiveInHierarchy()) Enter(states_.front(), 0);
}

const Animator::State* Animator::Find(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    return found == states_.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const State* state = Find(name);
    if (!state) throw ArgumentError(GetObject()->Path() + " has no state \"" + std::string(name) + "\".");
    // A negative start becomes 0, but one past 1 is kept: 1.5 in a looping state of 0.4 s starts
    // at 0.6 s, which Show wraps to 0.2 s.
    Enter(*state, std::max(normalizedTime, 0.0F) * state->length);
    Show();
}

void Animator::Enter(const State& state, double seconds) {
    current_ = &state;
    seconds_ = seconds;
    playing_ = true;
}

void Animator::Advance() {
    if (Time::Delta() == 0) return;
    seconds_ += Time::Delta();
    const bool over = !current_->loops && seconds_ + tolerance >= current_->length;
    if (over) {
        seconds_ = current_->length;
        playing_ = false;
    }
    Show();
    // Show may have led to a new Play or Enter; playing_ is then true again, and the next state
    // must not override that. Time beyond the end is dropped, since the next state starts at 0.
    if (over && !playing_ && !current_->next.empty()) Play(current_->next);
}

void Animator::Show() const {
    const State& state = Required(current_);
    const double time = state.loops ? std::fmod(seconds_ + tolerance, state.length) : seconds_ + tolerance;
    if (!state.frames.empty()) {
        // In a loop of 4 frames over 0.4 s, a clock of 0.9 s wraps to 0.1 s and gives frame 1.
        const auto frame = static_cast<std::size_t>(time / state.length * static_cast<double>(state.frames.size()));
        // At the end of a state that does not loop, the computed index equals the number of
        // frames, so it is capped to the last one.
        ShowSprite(*GetObject(), state.frames[std::min(frame, state.frames.size() - 1)]);
    }
    for (const Track& track : state.tracks) track.Show(static_cast<float>(time));
}

}  // namespace Engine
