#pragma once

// Which of the run's counters each kind of mission follows.

#include <optional>

#include "Common/Mission.h"
#include "Model/MainResultData.h"

namespace Zd::Scenes::Main {

// What this run has added to the mission. Empty for "no mission" and for a kind that the run does not know.
inline std::optional<std::int64_t> MissionCount(Common::Mission::MissionId id, const MainResultData& run) {
    // From kind 1 on.
    const std::int64_t counts[] = {
        run.score,       run.distance,       run.totalMunchel(), run.normalMunchel,  run.silverMunchel,
        run.goldMunchel, run.rainbowMunchel, run.normalJump,     run.doubleJump,     run.rolling,
        run.sideCollide, run.springJump,     run.fireMode,       run.pastelleRocket, run.magnet,
        run.moveLeft,    run.moveRight,      run.moveCount(),    run.jumpOver,       run.goThrough,
    };
    const int index = static_cast<int>(id) - 1;
    if (index < 0 || index >= std::ssize(counts)) return std::nullopt;
    return counts[index];
}

}  // namespace Zd::Scenes::Main
