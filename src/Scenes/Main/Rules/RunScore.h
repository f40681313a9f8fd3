#pragma once

// Turns what happens in a run into points and counts, by the run's skills and the boosters that are running.

#include "Model/MainResultData.h"
#include "Model/MainServerData.h"
#include "Scenes/Main/Rules/RunTimers.h"

namespace Zd::Scenes::Main {

class RunScore {
public:
    explicit RunScore(RunTimers& timers) : timers_(timers) {}

    // Both stop at their limits.
    void AddScore(std::int64_t points);
    void AddTreasureScore(int count);

    void SetDistance(int metres);
    // At the end of the run, the distance skills report how many of their stretches were run.
    void SettleDistanceSkills();

    void MunchelCountUp(MunchelKind kind);
    void JumpCountUp();
    void DoubleJumpCountUp();
    void RollingCountUp();
    void SideCollideCountUp();
    void jumpOverUp();
    void GoThroughCountUp();

private:
    // Counts one use, and gives the skill's value.
    float Use(Skill::SkillId skill);
    // Pays those of the skills whose trigger value divides the count.
    void PayEvery(std::initializer_list<Skill::SkillId> skills, int count);
    // If it runs, tallies and gives the booster's points: its parameter, as a percentage of `base`.
    int BoosterBonus(Booster::type kind, int base = 100);

    RunTimers& timers_;
    Ref<MainServerData> run_ = MainServerData::instance();
    Ref<MainResultData> result_ = MainResultData::instance();
    std::array<std::int64_t, 5> paidForDistance_{};
};

}  // namespace Zd::Scenes::Main
