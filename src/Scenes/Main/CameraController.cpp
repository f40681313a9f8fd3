/*
 * Moves the camera with the stream of the runner's positions, and draws the sky behind the course.
 * Follow has to come first: it fetches the camera, which SetBackground and Track use, and measures
 * the offset that Track adds to each target. The sky's object travels with the camera in depth,
 * while its layers scroll by time alone. The haze of the current sky also colours the camera's
 * background and fog, so that the three match.
 */
#include "Scenes/Main/CameraController.h"

#include "Model/MainServerData.h"
#include "Scenes/Main/Util.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(RunBackground);
REGISTER_COMPONENT(CameraController);

void RunBackground::Configure(const LayoutNode& node) {
    normal_ = {node.Require<std::vector<Sprite>>("normal"), node.Require<Color>("normalFog")};
    fire_ = {node.Require<std::vector<Sprite>>("fire"), node.Require<Color>("fireFog")};
}

void RunBackground::Start() {
    EveryFrame([this, run = MainServerData::instance()] {
        const float seconds = World::TimeSinceSceneLoad();
        // Worked out from the time since the scene loaded, not added up per frame, so the frame
        // rate has no influence. The remainder keeps the offset small: 12 seconds at 0.1 give 1.2,
        // which becomes 0.2.
        quad1_->textureOffset.x = std::fmod(seconds * run->backgroundScrollSpeed1, 1.0F);
        quad2_->textureOffset.x = std::fmod(seconds * run->backgroundScrollSpeed2, 1.0F);
    });
}

Color RunBackground::Show(CourseMode mode) const {
    // Modes other than ToFire get the normal sky.
    const Sky& sky = mode == CourseMode::ToFire ? fire_ : normal_;
    quad1_->SetSprite(At(sky.layers, 0));
    quad2_->SetSprite(At(sky.layers, 1));
    return sky.haze;
}

void CameraController::Follow(Vector3 runner, const Stream<Vector3>& targets) {
    camera_ = GetComponent<Camera>();
    camera_->farClip = MainServerData::instance()->cameraFarClipping;
    SetBackground(CourseMode::ToNormal);

    const Vector3 away = GetTransform().Position() - runner;
    // The sideways part is dropped, so the camera is centred on the runner. The saved copy is what
    // ResetCameraOffset returns to.
    offset_ = savedOffset_ = {0, Util::FloorRound(away.y, 100), away.z};
    // Places the camera at once, without waiting for the stream's first value.
    Track(runner);
    Watch(targets, [this](Vector3 target) { Track(target); });
}

void CameraController::SetBackground(CourseMode mode) const {
    const Color haze = background_->Show(mode);
    camera_->clearColor = haze;
    if (camera_->fog) camera_->fog->color = haze;
}

int CameraController::IsCameraOutofRenge(float height) const {
    constexpr float limitHigh = 0.5F;
    const float eye = Util::FloorRound(GetTransform().Position().y, 100);
    // With the eye at 4 and an offset of 3, heights below 1 give -1, those above 3.5 give 1, and
    // the range from 1 to 3.5 gives 0.
    if (height < eye - offset_.y) return -1;
    return height > eye - limitHigh ? 1 : 0;
}

void CameraController::Track(Vector3 target) const {
    // Near the side of the course the camera stops while the runner goes on: with a limit of 1.5,
    // a runner at 2.2 is seen from 1.5.
    target.x = std::clamp(target.x, -moveLimitX_, moveLimitX_);
    const Vector3 eye = target + offset_;
    GetTransform().SetPosition(eye);

    Transform& sky = background_->GetTransform();
    // Half a unit short of the far plane, so that the sky is not clipped away: an eye at 20 with a
    // range of 100 puts it at 119.5.
    sky.SetPosition({sky.Position().x, sky.Position().y, eye.z + camera_->farClip - 0.5F});
}

}  // namespace Zd::Scenes::Main
