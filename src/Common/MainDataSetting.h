#pragma once

// The run's tuning, in metres and seconds. The layout "MainDataSetting" overrides any of the numbers below, under its
// name with a capital; the server's run settings override some of them again (MainServerData).

#include <array>

#include "Common/Prelude.h"

namespace Zd::Common {

struct RunTuning {
    static constexpr int speedLevelNum = 6;

    // For each course of a draw, or each variant of a motion, its weight.
    using Rates = std::vector<int>;

    struct MunchelScore {
        int normal = 10, silver = 50, gold = 100, raibow = 200;
    };

    std::vector<float> runSpeedTable{8.5F, 9, 9.5F, 10, 10.5F, 11};
    float rocketSpeed = 12, rocketHeight = 6, rocketRisingTime = 2, rocketTimer = 10;
    float dashSpeed = 30, dashGimmickSpeed = 30, dashGimmickTime = 1;

    // The speed at take-off, the height that is never passed, and the speed after touching that.
    float jumpSpeed = 4.25F, jumpHeight = 1.5F, jumpGravity = 8, jumpOffSpeed = -1;
    float springJumpSpeed = 4.25F, springJumpHeight = 4, springJumpGravity = 8, springJumpOffSpeed = -1;
    // The first speed of a fall, and what a dive adds.
    float jumpDownSpeed = -1, flickDownValue = -5;

    // How long the runner is invincible, and how fast it blinks.
    float flushTimer = 3, flushInterval = 0.5F;
    float itemCollisionEffectTime = 0.4F, itemCollisionEffectStartPercent = 0.5F;
    // Until the UFO comes.
    float noInputTimeSeconds = 2;
    // In canvas units.
    float flickEventDistance = 50;

    float magnetTimer = 10, time2PullMunchel = 0.8F, distanceMagnetPull = 15;
    MunchelScore munchelScoreTable;
    float munchelNumInFireMode = 100;
    float munchelAngle = 5;

    float cameraFarClipping = 180;
    float backgroundScrollSpeed1 = 0.005F, backgroundScrollSpeed2 = 0;

    std::array<Rates, speedLevelNum> normalCourseRate, fireModeCourseRate;
    Rates pastaelleRocketNormalCourseRate, pastaelleRocketFireModeCourseRate;
    Rates lookBackAnimationRate{80, 10, 10}, jumpUpAnimationRate{80, 10, 10}, rollOverAnimationRate{80, 10, 10};
};

class MainDataSetting : public Component, public RunTuning {
public:
    // The one made last. MainServerData makes one, which lives as long as it does.
    static inline Ref<MainDataSetting> instance;

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override { instance = this; }
};

}  // namespace Zd::Common
