#pragma once

// The frame rate, as the mean of the last few frames. It measures from its first use on.

#include <deque>

#include "Common/Singleton.h"

namespace Zd::Debug {

class FPSCounter : public Singleton<FPSCounter> {
public:
    static constexpr int BufferSize = 5;

    // Silent until the buffer is full.
    static Stream<float> Current() { return instance()->rate_; }

private:
    void Awake() override;
    void Measure();

    std::deque<float> durations_;
    Subject<float> rate_;
};

}  // namespace Zd::Debug
