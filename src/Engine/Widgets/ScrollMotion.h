#pragma once

// How a scrolled offset moves: it follows a drag, gives way beyond its ends, coasts, and springs back.

namespace Engine {

class ScrollMotion {
public:
    // From 0 at the start to Range() at the end, and a little beyond either while it is pulled.
    float Offset() const { return offset_; }
    float Range() const { return range_; }
    float Speed() const;

    void SetRange(float range);
    // Stops it there, within its ends.
    void JumpTo(float offset);
    void GlideBy(float distance);
    void Stop() { velocity_ = 0; }

    void Grab();
    // Once a frame, with the travel since it was grabbed.
    void Drag(float travel);
    void LetGo() { held_ = false; }

    // One frame of real time: lists also move while the game is paused.
    void Advance();

private:
    float Within(float offset) const;

    float offset_ = 0;
    float range_ = 0;
    float velocity_ = 0;  // units a frame
    float glide_ = 0;     // what is left of the wheel's travel
    float grabbedAt_ = 0;
    bool held_ = false;
};

}  // namespace Engine
