#pragma once

// The journey's HTTP client. The clock stands still for requests, so each would end in the next frame; with `latency`
// their answers are held back, and the player can act while they are on their way.

#include "Platform/Http/CurlHttp.h"
#include "Runtime/Random.h"

namespace Driver {

class SlowHttp : public Platform::CurlHttp {
public:
    using CurlHttp::CurlHttp;

    // Each answer is late by a random number of frames up to this.
    int mostFrames = 0;

private:
    std::unique_ptr<Transfer> Start(Platform::HttpRequest request) override;

    Runtime::Random random_{1};
};

}  // namespace Driver
