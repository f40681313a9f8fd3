/*
 * Keeps one offset and moves it frame by frame from one of three sources: a drag while held, a
 * glide from the wheel, or the velocity left by a drag together with the pull back into range.
 * Grab() must come before Drag(), and Advance() does nothing until LetGo().
 */
#include "Engine/Widgets/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float maxStretch = 240;
constexpr float restingDistance = 0.2F;

// Each is a fraction for one frame.
constexpr float coasting = 0.96F;
constexpr float braking = 0.5F;
constexpr float springing = 0.2F;
constexpr float gliding = 0.3F;
constexpr float velocitySmoothing = 0.4F;

// Starts at half the pull and flattens towards maxStretch: a pull of 480 gives 120.
float Stretch(float pull) {
    return pull * maxStretch / (std::abs(pull) + 2 * maxStretch);
}

// The part of a distance that is covered in this frame.
float Approach(float distance, float fraction) {
    // The last bit is covered at once, as a fraction alone would never arrive.
    return std::abs(distance) < 1 ? distance : distance * fraction;
}

}  // namespace

float ScrollMotion::Speed() const {
    return std::abs(velocity_);
}

void ScrollMotion::SetRange(float range) {
    if (range == range_) return;
    range_ = range;
    // While held, the next Drag() works out the offset from the new range anyway.
    if (!held_) offset_ = Within(offset_);
}

void ScrollMotion::JumpTo(float offset) {
    offset_ = Within(offset);
    velocity_ = glide_ = 0;
}

void ScrollMotion::GlideBy(float distance) {
    velocity_ = 0;
    // Adds to a glide under way but stops at the ends: at 900 of 1000, a distance of 240 leaves
    // 100 to glide.
    glide_ = Within(offset_ + glide_ + distance) - offset_;
}

void ScrollMotion::Grab() {
    held_ = true;
    grabbedAt_ = offset_;
    velocity_ = glide_ = 0;
}

void ScrollMotion::Drag(float travel) {
    const float pulled = grabbedAt_ + travel;
    const float offset = Within(pulled) + Stretch(pulled - Within(pulled));
    // Blended over several frames, so that one uneven frame does not decide the speed after
    // letting go.
    velocity_ = std::lerp(velocity_, offset - offset_, velocitySmoothing);
    offset_ = offset;
}

void ScrollMotion::Advance() {
    if (held_) return;
    if (glide_ != 0) {
        const float step = Approach(glide_, gliding);
        glide_ -= step;
        offset_ = Within(offset_ + step);
        return;
    }
    const float back = Within(offset_) - offset_;
    velocity_ *= back == 0 ? coasting : braking;
    if (Speed() < restingDistance) velocity_ = 0;
    offset_ += velocity_ + Approach(back, springing);
}

float ScrollMotion::Within(float offset) const {
    return std::clamp(offset, 0.0F, range_);
}

}  // namespace Engine
