#pragma once

// Free tickets come back one by one. Between two answers of the server the client counts them by itself.

#include <algorithm>

namespace Zd::Model {

struct FreeTickets {
    int count = 0;
    // 0 when all slots are full.
    int secondsToNext = 0;

    // `elapsed` counts from when the next ticket began to recover; it and `recovery` are in seconds.
    static FreeTickets After(int held, int slots, int elapsed, int recovery) {
        const int recovered = recovery > 0 ? std::clamp(elapsed / recovery, 0, slots) : slots;
        if (held + recovered >= slots) return {std::max(held, slots), 0};
        return {held + recovered, (recovered + 1) * recovery - elapsed};
    }

    bool operator==(const FreeTickets&) const = default;
};

}  // namespace Zd::Model
