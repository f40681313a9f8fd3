#pragma once

// What the runner is doing. The tutorial's runner has the same states.

#include <optional>

#include "Common/AnimationInfo.h"

namespace Zd::Scenes::Main {

NAMED_ENUM(PlayerStatus, Run, JumpUp, JumpDown, LeftRun, RightRun, LeftRunDamage, RightRunDamage, JumpOff, Sliding,
           GameoverDamage, RocketRun, RocketLeftRun, RocketRightRun, SpringJumpUp, DescendAndRoll, LookBack, HoleDamage,
           Gameover, StartPastelleRocket, FinishPastelleRocket, Idle);

template <class... Statuses>
constexpr bool IsAnyOf(PlayerStatus status, Statuses... any) {
    return ((status == any) || ...);
}

// Empty for a status that leaves the runner's look and motion as they are.
inline std::optional<AnimationName> AnimationOf(PlayerStatus status) {
    using enum AnimationName;
    constexpr AnimationName animationDic[] = {
        Run,     JumpUp,         JumpDown,  LeftRun,       RightRun,       LeftRunDamage, RightRunDamage, JumpOff,
        Sliding, GameoverDamage, RocketRun, RocketLeftRun, RocketRightRun, JumpUp,        JumpOff,        LookBack,
    };
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(animationDic) ? std::optional(animationDic[index]) : std::nullopt;
}

}  // namespace Zd::Scenes::Main
