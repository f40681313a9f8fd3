#pragma once

// Plays a layout's <clip>s on game time, from its start. It keys the properties of the objects under it by itself; a
// subclass says what the clips' <behaviour>s and <marker>s mean. docs/motion.md has the grammar.

#include "Engine/Animation/Track.h"
#include "Engine/Core/Component.h"
#include "Engine/Timeline/PlayableDirector.h"

namespace Engine {

class Timeline : public Component {
protected:
    virtual std::unique_ptr<PlayableBehaviour> ReadBehaviour(const LayoutNode& node) = 0;
    virtual std::function<void()> ReadMarker(const LayoutNode& node) = 0;

    // An override of one of these must call it.
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void Start() override;

    PlayableDirector director;

private:
    struct Keys {
        ClipSpan span;
        Track track;
    };

    void ReadClip(const LayoutNode& node);
    void Advance();
    void Show() const;

    std::vector<Keys> unbound_;
    // For each property, the clips that key it, by their start.
    std::vector<std::vector<Keys>> properties_;
};

}  // namespace Engine
