/*
 * Drives the runner by reading its position and status and queueing flicks. Awake finds the runner
 * and the roads and has Play called after every frame. Play brings the map up to date, then asks
 * Dodge and, if there is nothing to dodge, Steer, so that at most one flick goes out in a frame.
 */
#include "Bot/Bot.h"

#include "Model/MainResultData.h"

namespace Testing {

using namespace Engine;
using namespace Zd::Scenes::Main;

Ref<Bot> Bot::TakeOver() {
    // A second call in the same scene returns the bot that is already there.
    return World::ActiveScene()->GetOrAddComponent<Bot>();
}

void Bot::Awake() {
    // The scene must be loaded by now, because the runner and the roads are looked up here once
    // and then kept.
    player_ = World::Get("PlayerController")->GetComponent<PlayerController>();
    roads_ = World::Get("Roads");
    normalRoad_ = roads_->Child("NormalMap");
    AfterEveryFrame([this] { Play(); });
}

void Bot::Play() {
    // A flick takes this long to be made and answered.
    constexpr int flickFrames = 3;
    const float z = player_->Position().z;
    // Stores the position before the early return below, so that the speed covers a single frame
    // even after frames that were skipped.
    const float speed = (z - std::exchange(lastZ_, z)) / Time::step;
    // The count comes last, so it runs down just in frames where the runner is moving and under
    // way. After a flick it skips three such frames and acts in the fourth.
    if (z < 0 || speed <= 0 || !player_->IsUnderWay() || restingFrames_-- > 0) return;

    KeepMapFresh();
    std::optional<FlickDirection> flick = Dodge(speed);
    if (!flick) flick = Steer();
    if (!flick) return;
    InputQueue::Flick(*flick);
    restingFrames_ = flickFrames;
}

void Bot::KeepMapFresh() {
    const auto& run = *Zd::MainResultData::instance();
    const int courses = run.courseNormalCount + run.courseFireCount + run.courseRocketCount + run.courseRocketFireCount;
    const std::pair road(courses, normalRoad_->IsActiveSelf());
    // Surveys again when a course was added or the normal road was switched on or off. The stored
    // count starts at -1, which no real count matches, so the first call surveys.
    if (std::exchange(surveyed_, road) != road) map_.Survey(*roads_);
}

std::optional<FlickDirection> Bot::Dodge(float speed) const {
    using enum PlayerStatus;
    const PlayerStatus status = player_->playerStatus();
    const auto within = [&](RoadMap::Kind kind, float seconds) {
        // Looks along the lane the runner is heading for, not the one it is leaving. Time becomes
        // distance: at 10 metres a second, 0.35 seconds is 3.5 metres.
        return map_.IsAhead(kind, static_cast<int>(player_->lanes().requestLane()), player_->Position().z,
                            speed * seconds);
    };
    // In the air a gate is answered from further off than on the ground, 0.5 against 0.35 seconds.
    // Gates are tested before jumps, so a gate wins if both are near.
    if (IsAnyOf(status, JumpUp, JumpOff) && within(RoadMap::Kind::Gate, 0.5F)) return FlickDirection::Down;
    if (IsAnyOf(status, Run, LookBack) && within(RoadMap::Kind::Gate, 0.35F)) return FlickDirection::Down;
    if (IsAnyOf(status, Run, LookBack, LeftRun, RightRun, Sliding) && within(RoadMap::Kind::Jump, 0.5F)) {
        return FlickDirection::Up;
    }
    return {};
}

// Thinks again once a metre.
std::optional<FlickDirection> Bot::Steer() {
    const float z = player_->Position().z;
    // During a lane change the right side is not evaluated, so the metre is not used up and the
    // bot can still plan in it afterwards. Otherwise 12.3 plans and 12.9 does not, as both round
    // down to 12.
    if (player_->lanes().IsMoving() || std::exchange(plannedAt_, std::floor(z)) == std::floor(z)) return {};
    const int turn = map_.BestTurn(static_cast<int>(player_->currentLane()), z,
                                   {.flying = player_->IsPastelleRocketStatus(), .takesItems = takesItems});
    if (turn == 0) return {};
    return turn < 0 ? FlickDirection::Left : FlickDirection::Right;
}

}  // namespace Testing
