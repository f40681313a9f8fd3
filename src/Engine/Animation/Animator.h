#pragma once

// Plays named states on game time: flip-books on its object's picture, and keyed properties of the objects under it.
// The first state plays by default, and again each time the object is shown anew. docs/motion.md has the grammar.

#include "Engine/Animation/Track.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Core/Component.h"

namespace Engine {

class Animator : public Component {
public:
    // Shows the state at that point at once, also at time scale 0, and plays on from there. Throws if there is none.
    void Play(std::string_view name, float normalizedTime = 0);
    // Holds the present pose.
    void Stop() { playing_ = false; }
    // False once a state that neither loops nor has a next one has reached its end.
    bool IsPlaying() const { return playing_; }

    bool HasState(std::string_view state) const { return Find(state) != nullptr; }
    const std::string& StateName() const { return Required(current_).name; }
    float StateLength() const { return Required(current_).length; }
    // In lengths of the state; it counts on past 1 while the state loops.
    float NormalizedTime() const { return static_cast<float>(seconds_ / StateLength()); }

protected:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        std::string next;
        float length = 0;
        bool loops = false;
        std::vector<Sprite> frames;
        std::vector<Track> tracks;
    };

    static State ReadState(const LayoutNode& node);
    const State* Find(std::string_view name) const;
    void Enter(const State& state, double seconds);
    void Advance();
    void Show() const;

    std::vector<State> states_;
    const State* current_ = nullptr;
    double seconds_ = 0;
    bool playing_ = false;
    Subscription clock_;
};

}  // namespace Engine
