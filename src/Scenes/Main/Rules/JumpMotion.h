#pragma once

// The runner's way up and down: a parabola under a ceiling. Whoever finds the ground stops it.

namespace Zd::Scenes::Main {

class JumpMotion {
public:
    struct Arc {
        float speed;   // at take-off
        float height;  // of the ceiling above the start
        float gravity;
        float offSpeed;  // after touching the ceiling
    };

    void Start(float y, const Arc& arc) {
        moving_ = true;
        velocity_ = arc.speed;
        ceiling_ = y + arc.height;
        gravity_ = arc.gravity;
        offSpeed_ = arc.offSpeed;
    }

    // Turns a rise into a fall at that speed, or adds it to a fall.
    void Dive(float speed) { velocity_ = velocity_ >= 0 ? speed : velocity_ + speed; }
    void Stop() { moving_ = false; }

    // The height after that time.
    float Step(float y, float seconds) {
        if (!moving_) return y;
        velocity_ -= gravity_ * seconds;
        y += velocity_ * seconds;
        if (y < ceiling_) return y;
        velocity_ = offSpeed_;
        return ceiling_;
    }

private:
    bool moving_ = false;
    float velocity_ = 0;
    float ceiling_ = 0;
    float gravity_ = 0;
    float offSpeed_ = 0;
};

}  // namespace Zd::Scenes::Main
