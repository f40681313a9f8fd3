// What each thing on the road does to the runner that touches it, by the tag of its trigger box.

#include "Scenes/Main/GameController.h"
#include "Scenes/Main/Road/FlomMunchelController.h"
#include "Scenes/Main/Road/GrobbinBlockController.h"
#include "Scenes/Main/Road/GrobbinController.h"
#include "Scenes/Main/Road/ItemRoadObject.h"
#include "Scenes/Main/Road/MunchelController.h"
#include "Scenes/Main/Road/ObstacleBoxRoadObject.h"

namespace Zd::Scenes::Main {

namespace {

// Empty for a box that lies over several lanes.
std::optional<LaneInfo> LaneOf(const ObstacleBoxRoadObject& box) {
    using enum LanePosition;
    if (box.lanePosition == Left) return LaneInfo::left;
    if (box.lanePosition == Center) return LaneInfo::center;
    if (box.lanePosition == Right) return LaneInfo::right;
    return std::nullopt;
}

// Within half a unit of the lane's centre line, on either side.
bool IsInside(LaneInfo lane, float x) {
    return std::abs(x - LaneMotion::XOf(lane)) < 0.5F;
}

// Receives the trigger contacts of the runner's box and passes each to the handler that its tag
// has in the table of rules. Most handlers act at once. Side and front hits depend on each other,
// because one physics step may report both in either order: a side hit leaves its mark in two
// flags, and a doubtful front hit waits for the end of the step before it reads them.
class PlayerContacts : public Component {
    struct Rule {
        std::string_view tag;
        void (PlayerContacts::*apply)(Object& touched);
        // Whether the rule also holds during a rocket ride. Left out, it is false, so hurdles,
        // sides and fronts do nothing to a riding runner.
        bool onRocketToo = false;
    };

    void Start() override {
        // Cleared at each physics step, so that a side hit cannot excuse a front that is met in a
        // later step.
        EveryPhysicsStep([this] { isSideHit_ = isSideHitInside_ = false; });
        Watch(player_->look->playerBoxCollider->onTriggerEnter,
              [this](const Ref<BoxCollider>& other) { Touch(*other->GetObject()); });
    }

    void Touch(Object& touched) {
        using Self = PlayerContacts;
        static constexpr Rule rules[] = {
            {TagOf(MunchelKind::normal), &Self::TakeCoin<MunchelKind::normal>, true},
            {TagOf(MunchelKind::silver), &Self::TakeCoin<MunchelKind::silver>, true},
            {TagOf(MunchelKind::gold), &Self::TakeCoin<MunchelKind::gold>, true},
            {TagOf(MunchelKind::raibow), &Self::TakeCoin<MunchelKind::raibow>, true},
            {"Magnet", &Self::TakeMagnet, true},
            {"BoosterMunchel", &Self::TakeBooster, true},
            {"BoosterHip", &Self::TakeBooster, true},
            {"BoosterFiregauge", &Self::TakeBooster, true},
            {"BoosterJump", &Self::TakeBooster, true},
            {"BoosterRolling", &Self::TakeBooster, true},
            {"BoosterDoubleJump", &Self::TakeBooster, true},
            {"TreasureEventItem", &Self::TakeTreasure, true},
            {"Rocket", &Self::TakeRocket},
            {"Spring", &Self::Spring},
            {"Dash", &Self::Dash},
            {"OverobstaclesCollider", &Self::JumpOver},
            {"GothroughCollider", &Self::GoThrough},
            {"SideCollider", &Self::HitSide<false>},
            {"GrobbinBlockSideCollider", &Self::HitSide<true>},
            {"FrontCollider", &Self::HitFront<true>},
            {"PassFrontCollider", &Self::HitFront<false>},
        };
        const Rule* rule = std::ranges::find(rules, touched.tag, &Rule::tag);
        // A tag without a rule is ignored, and so is every contact once the runner is no longer
        // under way, such as those that follow a crash.
        if (rule == std::end(rules) || !player_->IsUnderWay()) return;
        if (rule->onRocketToo || !player_->IsPastelleRocketStatus()) (this->*rule->apply)(touched);
    }

    template <MunchelKind kind>
    void TakeCoin(Object& coin) {
        burst_->StartParticle(kind);
        ScoreCoin(kind, coin.FindComponentInParent<MunchelController>()->courseMode);
        coin.SetActive(false);
    }

    // Shared by coins on the road and those that pop out of a block. Only the mode ToNormal also
    // feeds the fire mode.
    void ScoreCoin(MunchelKind kind, CourseMode courseMode) {
        game_->score.MunchelCountUp(kind);
        SoundLib::MunchelSound(kind);
        if (courseMode == CourseMode::ToNormal) game_->fireModeController->GetSweetsItem();
    }

    // The others of its row can no longer be taken.
    static Ref<ItemRoadObject> PickUp(Object& touched) {
        const Ref<ItemRoadObject> item = touched.FindComponentInParent<ItemRoadObject>();
        item->SetActive(false);
        item->CollideThreeContinuous();
        return item;
    }

    void TakeMagnet(Object& touched) {
        PickUp(touched);
        game_->powerUps->BoosterExecute(Booster::type::Magnet);
    }

    void TakeRocket(Object& touched) {
        PickUp(touched);
        game_->powerUps->BoosterExecute(Booster::type::PastelleRocket);
    }

    // One handler serves six tags, because the kind of booster comes from the item's own number
    // and not from its tag.
    void TakeBooster(Object& touched) { game_->powerUps->BoosterExecute(Booster::GetType(PickUp(touched)->typeNum())); }

    void TakeTreasure(Object& holder) {
        // The point is not added here. The effect adds it when its icon arrives, or at once if no
        // icon is free.
        game_->treasureEffectManager->StartEffect();
        holder.SetActive(false);
        SoundLib::TreasureItemSound();
    }

    void Spring(Object& /*spring*/) {
        player_->SpringJump();
        ++result_->springJump;
        SoundLib::SpringJumpSound();
    }

    void Dash(Object& /*plate*/) {
        player_->Dash();
        SoundLib::DashSound();
    }

    void JumpOver(Object& /*hurdle*/) { game_->score.jumpOverUp(); }

    void GoThrough(Object& /*gate*/) {
        // Touching the gate is not enough: it counts only while the runner slides. JumpOver has no
        // such test.
        if (player_->playerStatus() == PlayerStatus::Sliding) game_->score.GoThroughCountUp();
    }

    template <bool holdsCoins>
    void HitSide(Object& flank) {
        const LaneMotion& lanes = player_->lanes();
        // A flank counts only during a lane change. A runner who keeps to his lane brushes past
        // it.
        if (!lanes.IsMoving()) return;
        if (const auto box = flank.FindComponentInParent<ObstacleBoxRoadObject>()) {
            // Only a box in the lane the runner is heading for throws him back. A box over several
            // lanes has no lane, which equals none, so its flank is ignored here. A flank without
            // a box above it skips this test.
            if (LaneOf(*box) != lanes.requestLane()) return;
            // Already within half a unit of the new lane's centre, the runner is too far in for
            // the side hit to excuse a front hit. He still bounces back.
            if (IsInside(lanes.requestLane(), player_->Position().x)) isSideHitInside_ = true;
        }
        game_->score.SideCollideCountUp();
        SoundLib::SideCollideSound();
        if (holdsCoins) PopCoin();
        // After a coin, the second thing to pop out is held back a little. Without a coin it
        // starts at once.
        PopFlompa(holdsCoins ? flomMunchelDelayTime : 0);
        player_->BounceBack();
        isSideHit_ = true;
    }

    void PopCoin() {
        const MunchelKind kind = coinPop_->StartAnimation();
        // Passed as ToNormal whatever the course, so a coin out of a block also feeds the fire
        // mode.
        ScoreCoin(kind, CourseMode::ToNormal);
        ++result_->GrobbinBlockMunchel(kind);
    }

    void PopFlompa(double delay) {
        // Without the skill nothing pops out and nothing is counted.
        if (!MainServerData::instance()->ContainsSkillId(Skill::flompa)) return;
        ++result_->sideCollideFlomPa;
        flompaPop_->StartAnimation(delay);
    }

    template <bool canBeClimbed>
    void HitFront(Object& front) {
        Protection& protection = *game_->protection;
        // Protection turns the crash aside. A front that can be climbed lifts the runner onto the
        // box, the other kind lets him pass. Invincibility is looked at first, so that the soul is
        // not used up while it lasts.
        if (protection.invincibleMode() || protection.isTamberloSoule()) {
            if (canBeClimbed) player_->ClimbOntoBox();
            if (!protection.invincibleMode()) protection.HitTamberloSoul();
            return;
        }
        // A box's corner may be met by its front and its flank in one step. A side hit swaps the two lanes.
        const auto box = front.FindComponentInParent<ObstacleBoxRoadObject>();
        // Take a runner changing from the centre to the left. A front in the centre is his own
        // lane, so he crashes at once. A front on the left waits for the verdict: if it is met
        // first, the lanes differ and there is no side hit yet; if the flank came first, the swap
        // has made left the current lane and the flag is set. A front without a box is a crash at
        // once.
        if (!box || (LaneOf(*box) == player_->currentLane()) != isSideHit_) return Crash();
        // Further doubtful fronts in the same step share one verdict.
        if (!verdict_.IsRunning()) verdict_ = StartRoutine(DecideAtEndOfStep());
    }

    Routine DecideAtEndOfStep() {
        // By then all contacts of the step are in, so a flank reported after the front still
        // counts. The flags are not cleared until the next step.
        co_await PhysicsStepEnd();
        // A front with no side hit in its step is a crash after all, unless a rocket ride has
        // begun meanwhile.
        const bool forgiven = (isSideHit_ && !isSideHitInside_) || player_->IsPastelleRocketStatus();
        // Another contact may have ended the run while this one waited, and a crash must not count
        // twice.
        if (!forgiven && player_->IsUnderWay()) Crash();
    }

    void Crash() {
        ++result_->objectCrashCount;
        player_->Crash();
    }

    static constexpr double flomMunchelDelayTime = 0.15;

    Bound<GameController> game_{this, "renderCamera"};
    Bound<PlayerController> player_{this, "PlayerController"};
    Bound<GrobbinController> burst_{this, "GrobbinController"};
    Bound<GrobbinBlockController> coinPop_{this, "GrobbinBlockController"};
    Bound<FlomMunchelController> flompaPop_{this, "FlomMunchelController"};
    Ref<MainResultData> result_ = MainResultData::instance();

    // Of the present physics step.
    bool isSideHit_ = false;
    bool isSideHitInside_ = false;
    RoutineHandle verdict_;
};

REGISTER_COMPONENT(PlayerContacts);

}  // namespace

}  // namespace Zd::Scenes::Main
