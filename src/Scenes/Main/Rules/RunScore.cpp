/*
 * Adds up the score of a run. Event methods raise a counter in the shared result and may pay a
 * base, skill values and a running booster's bonus. Score is paid through AddScore alone, so its
 * cap holds for every source. Distance arrives as a running total instead, so what has been paid
 * for it is remembered.
 */
#include "Scenes/Main/Rules/RunScore.h"

namespace Zd::Scenes::Main {

using enum Skill::SkillId;

namespace {

// Paired by position with paidForDistance_, so both need the same length.
constexpr std::array distanceSkills{ID_012, ID_013, ID_014, ID_015, ID_016};
// Indexed by the number of the MunchelKind, so the order matters.
constexpr std::array munchelSkills{ID_002, ID_003, ID_004, ID_005};

// How many metres, jumps or rolls the skill asks for each time.
int StepOf(Skill::SkillId skill) {
    // Callers divide by this, so it must not be 0.
    return SkillConverter::GetMasterDataRunTriggerParam(skill);
}

std::int64_t Whole(float points) {
    return static_cast<std::int64_t>(points);
}

}  // namespace

void RunScore::AddScore(std::int64_t points) {
    result_->score = std::min(result_->score.Get() + points, run_->maxScore);
}

void RunScore::AddTreasureScore(int count) {
    result_->treasureScore = std::min(result_->treasureScore.Get() + count, run_->maxTreasureItem);
}

void RunScore::SetDistance(int metres) {
    result_->distance = metres;
    for (std::size_t i = 0; i < distanceSkills.size(); ++i) {
        const Skill::SkillId skill = distanceSkills[i];
        const int stretches = metres / StepOf(skill);
        // The total is rounded down, not each stretch, and only the difference is paid. A value of
        // 1.5 gives totals of 1, 3 and 4, hence payments of 1, 2 and 1.
        const std::int64_t points = Whole(run_->GetSkillValue(skill) * static_cast<float>(stretches));
        if (points == paidForDistance_[i]) continue;
        AddScore(points - std::exchange(paidForDistance_[i], points));
        run_->UpdateSkillUseCount(skill);
    }
}

void RunScore::SettleDistanceSkills() {
    for (const Skill::SkillId skill : distanceSkills) {
        // Worked out from the final distance, because SetDistance counts one use per payment even
        // if that spans several stretches.
        run_->UpdateSkillUseCountResult(skill, result_->distance.Get() / StepOf(skill));
    }
}

void RunScore::MunchelCountUp(MunchelKind kind) {
    const int base = run_->GetMunchelScore(kind);
    const Skill::SkillId ownSkill = At(munchelSkills, static_cast<int>(kind));
    AddScore(base + Whole(Use(ownSkill)) + Whole(Use(Skill::anyCoin)) + BoosterBonus(Booster::type::Munchel, base));
    ++result_->Munchel(kind);
}

void RunScore::JumpCountUp() {
    // The count is raised first, so a trigger of 10 pays on the 10th and 20th jump.
    PayEvery({ID_006, ID_007, ID_008}, ++result_->normalJump);
    AddScore(BoosterBonus(Booster::type::Jump));
}

void RunScore::DoubleJumpCountUp() {
    ++result_->doubleJump;
    run_->UpdateSkillUseCount(Skill::doubleJump);
}

void RunScore::RollingCountUp() {
    PayEvery({ID_009, ID_010, ID_011}, ++result_->rolling);
    AddScore(BoosterBonus(Booster::type::Rolling));
}

void RunScore::SideCollideCountUp() {
    // The two values are added before rounding down: 0.5 and 0.5 pay 1 here, but would pay 0 if
    // rounded singly as in MunchelCountUp.
    AddScore(BoosterBonus(Booster::type::Hip) + Whole(Use(Skill::sideHit) + Use(Skill::flompa)));
    ++result_->sideCollide;
}

void RunScore::jumpOverUp() {
    AddScore(Whole(Use(Skill::jumpOver)));
    ++result_->jumpOver;
}

void RunScore::GoThroughCountUp() {
    AddScore(Whole(Use(Skill::goThrough)));
    ++result_->goThrough;
}

float RunScore::Use(Skill::SkillId skill) {
    run_->UpdateSkillUseCount(skill);
    return run_->GetSkillValue(skill);
}

void RunScore::PayEvery(std::initializer_list<Skill::SkillId> skills, int count) {
    for (const Skill::SkillId skill : skills) {
        if (count % StepOf(skill) == 0) AddScore(Whole(Use(skill)));
    }
}

int RunScore::BoosterBonus(Booster::type kind, int base) {
    if (!timers_.Of(kind).IsRunning()) return 0;
    // Multiplied before dividing, to keep small bases from vanishing: base 15 at 50 gives 7. The
    // default base of 100 gives the parameter itself.
    const int bonus = base * APIData::boosterHolder.GetByPrimary(Booster::typeInt(kind))->runEffectParam.Get() / 100;
    RunCounters::BoosterTally& tally = result_->Tally(kind);
    // Tallied in full, even where the score's cap cuts the payment.
    tally.point += bonus;
    ++tally.triggerCount;
    return bonus;
}

}  // namespace Zd::Scenes::Main
