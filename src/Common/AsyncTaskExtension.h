#pragma once

// Waits that the game's screens share.

#include "Common/Prelude.h"

namespace Zd::Common {

// Waits until the condition holds, or at most that much game time.
inline Wait WaitUntilTimer(double seconds, std::function<bool()> condition) {
    return WaitUntil(
        [end = Time::Now() + seconds, condition = std::move(condition)] { return Time::Now() > end || condition(); });
}

// Waits for a download, but not so long that a scene hangs on it.
template <class T>
Wait WaitForArt(Task<T> load) {
    constexpr double limitSeconds = 10;
    return WaitUntilTimer(limitSeconds, [load] { return load.IsDone(); });
}

}  // namespace Zd::Common
