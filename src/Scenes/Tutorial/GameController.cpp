// Drives the tutorial's run: it starts the runner, keeps score and distance, and switches between the two fixed courses
// when the fire gauge is full.

#include "Common/SoundLib.h"
#include "Model/MainServerData.h"
#include "Scenes/Main/CameraController.h"
#include "Scenes/Main/Hud/FadeController.h"
#include "Scenes/Main/Hud/SpriteNumberController.h"
#include "Scenes/Main/Road/MunchelController.h"
#include "Scenes/Tutorial/PlayerController.h"
#include "Service/Manager.h"

namespace Zd::Scenes::Tutorial {

using Main::CourseMode;

// Coins and coin blocks fill one gauge. The sixth starts a timed round trip: fade out, fire
// course, fade out, normal course. Both swaps happen in the callbacks given to the fade.
class GameController : public Component {
    static constexpr int fullGauge = 6;
    static constexpr std::int64_t mostScore = 9'999'999'999;
    static constexpr std::int64_t mostDistance = 1'000'000;

    void Configure(const LayoutNode& node) override { node.Read("fireModeTimer", fireModeTimer_); }

    void Start() override {
        camera_->Follow(player_->Position(), player_->trackingCameraSubject);
        TurnCoins(normalCourse_, CourseMode::ToNormal);
        TurnCoins(fireCourse_, CourseMode::ToFire);
        fireCourse_->SetActive(false);
        SetFireGauge(0);

        Watch(player_->initializedAsyncSubject, [this] { StartRoutine(GameStart()); });
        Watch(player_->onCoin, [this](MunchelKind kind) {
            AddScore(MainServerData::instance()->GetMunchelScore(kind));
            AddMunchal(kind);
        });
        // A coin block fills the gauge as a normal coin does, but adds no score.
        Watch(player_->onCoinBlock, [this] { AddMunchal(MunchelKind::normal); });
        Watch(score_, [this](std::int64_t score) { numbers_->UpdateScore(score); });
        Watch(distanceRun_, [this](std::int64_t metres) { numbers_->UpdateDistance(metres); });
        EveryFrame([this] {
            // Whole metres only: a depth of 12.9 counts as 12. Depths before the start are passed
            // over, and counting ends once the limit is reached.
            if (Depth() >= 0 && distanceRun_.Get() < mostDistance) distanceRun_ = static_cast<std::int64_t>(Depth());
        });
    }

    // So that a line of them turns as a wave.
    static void TurnCoins(const Ref<Object>& course, CourseMode mode) {
        for (const auto& coin : course->FindComponentsInChildren<Main::MunchelController>()) coin->Recycle(mode);
    }

    Routine GameStart() {
        co_await Delay(0.03);
        player_->GameStart();
        co_await Delay(0.1);
        Manager::LoadingEnd();
        SoundLib::TutorialStartBgm();
    }

    float Depth() const { return player_->Position().z; }

    // The sum is made in 64 bits and then capped: 9,999,999,990 plus 50 stays at 9,999,999,999.
    void AddScore(int points) { score_ = std::min(score_.Get() + points, mostScore); }

    // The runner has sounded a coin already; here it sounds twice.
    void AddMunchal(MunchelKind kind) {
        SoundLib::MunchelSound(kind);
        GetSweetsItem();
    }

    // ---- Fire mode

    void GetSweetsItem() {
        // Coins taken while the gauge is full still score, but must not start a second timer.
        if (fireGauge_ == fullGauge) return;
        SetFireGauge(fireGauge_ + 1);
        if (fireGauge_ == fullGauge) StartRoutine(FireModeTimerRoutine());
    }

    // Later changes to the gauge go through here, so that the number and its display stay in step.
    void SetFireGauge(int value) {
        fireGauge_ = value;
        numbers_->ShowFireModeGauge(static_cast<float>(value), fullGauge);
    }

    Routine FireModeTimerRoutine() {
        SoundLib::TutorialFireModeSound();
        // The fade is not awaited, so the time in fire mode is counted from the start of the fade
        // and not from the moment the course appears.
        fade_->FadeOut([this] { StartFireCourse(); });
        co_await Delay(fireModeTimer_);
        fade_->FadeOut([this] { StartRoutine(StartNormalCourse()); });
    }

    void StartFireCourse() {
        player_->GameStart();
        // GameStart keeps the depth, so this is the point at which the runner leaves the normal
        // course. StartNormalCourse needs it to put that course back.
        saveMapZ_ = Depth();
        camera_->SetBackground(CourseMode::ToFire);
        // The fire course begins at the runner's depth, wherever the gauge happened to fill up.
        fireCourse_->transform.SetPosition({0, 0, Depth()});
        fireCourse_->SetActive(true);
        normalCourse_->SetActive(false);
        fade_->FadeIn();
    }

    // The normal course goes on where it was left.
    Routine StartNormalCourse() {
        player_->GameStart();
        camera_->SetBackground(CourseMode::ToNormal);
        fireCourse_->SetActive(false);
        Transform& course = normalCourse_->transform;
        // Moves the course on by the distance run in fire mode. Left at 120 and resumed at 200, it
        // shifts by 80, so the runner stands at the same spot of it as before.
        course.SetPosition(course.Position() + Vector3(0, 0, Depth() - saveMapZ_));
        normalCourse_->SetActive(true);
        // From here on coins count towards the next fire mode.
        SetFireGauge(0);
        // GameStart has put the runner at height 0. The height is matched to the ground only now,
        // when the normal course is active again and can be found by the probe.
        player_->AlignPlayerYPosition();
        co_await NextFrame();
        fade_->FadeIn();
    }

    Bound<PlayerController> player_{this, "PlayerController"};
    Bound<Main::CameraController> camera_{this, "renderCamera"};
    Bound<Main::SpriteNumberController> numbers_{this, "RunNumbers"};
    Bound<Main::FadeController> fade_{this, "FadeController"};
    Bound<Object> normalCourse_{this, "NormalMap"};
    Bound<Object> fireCourse_{this, "FireModeMap"};

    float fireModeTimer_ = 5;
    Property<std::int64_t> score_, distanceRun_;
    // It stays full for as long as fire mode lasts.
    int fireGauge_ = 0;
    // Depth at which the normal course was last left.
    float saveMapZ_ = 0;
};

using TutorialGameController = GameController;
REGISTER_COMPONENT(TutorialGameController);

}  // namespace Zd::Scenes::Tutorial
