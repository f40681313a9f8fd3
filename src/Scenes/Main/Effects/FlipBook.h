#pragma once

// Steps through pictures at a fixed interval. They are not copied, and must outlive it.

#include <span>

#include "Engine/Assets/Asset.h"

namespace Zd::Scenes::Main {

class FlipBook {
public:
    FlipBook() = default;
    FlipBook(std::span<const Engine::Sprite> frames, float interval, bool loops)
        : frames_(frames), interval_(interval), loops_(loops) {}

    // Tells whether an interval has ended.
    bool Step(float seconds) {
        constexpr float slack = 1e-5F;
        timeElapsed_ += seconds;
        if (frames_.empty() || timeElapsed_ < interval_ - slack) return false;
        timeElapsed_ = 0;
        if (counter_ + 1 < frames_.size()) {
            ++counter_;
        } else {
            finished_ = true;
            if (loops_) counter_ = 0;
        }
        return true;
    }

    Engine::Sprite Picture() const { return frames_.empty() ? Engine::Sprite() : frames_[counter_]; }
    int Index() const { return static_cast<int>(counter_); }
    // It has been past its last picture, on which it stays unless it loops; or it has none.
    bool IsFinished() const { return finished_ || frames_.empty(); }

private:
    std::span<const Engine::Sprite> frames_;
    float interval_ = 0;
    bool loops_ = false;
    float timeElapsed_ = 0;
    std::size_t counter_ = 0;
    bool finished_ = false;
};

}  // namespace Zd::Scenes::Main
