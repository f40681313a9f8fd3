#pragma once

// What tells `pirorun` from `pirorun-debug`. Both are made of the same library, and each main sets these once.

namespace Zd::Config {

struct BuildSwitches {
    bool isReleaseApp = true;
    bool isDebugApp = false;
    // The engine's own debug build: the overrides of a run's start, and the "dev" environment.
    bool isDebugBuild = false;
    // In-app purchases.
    bool isEnableIAB = true;

    static constexpr BuildSwitches Release() { return {}; }
    static constexpr BuildSwitches Debug() { return {.isReleaseApp = false, .isDebugApp = true, .isDebugBuild = true}; }
};

inline BuildSwitches buildSwitches;

}  // namespace Zd::Config
