/*
 * Fills the run's tuning from a layout node. Configure walks a fixed table that pairs each layout
 * name with a float field of RunTuning, and reads the value straight into this component's
 * inherited field.
 */
#include "Common/MainDataSetting.h"

namespace Zd::Common {

REGISTER_COMPONENT(MainDataSetting);

namespace {

// A float added to RunTuning can be set from the layout once it has a row here. The pointer type
// admits float fields only, so the speed table, the scores and the rate lists cannot be listed.
// The names are matched as text, so renaming a field leaves its layout name as it was.
constexpr std::pair<const char*, float RunTuning::*> numbers[] = {
    {"RocketSpeed", &RunTuning::rocketSpeed},
    {"RocketHeight", &RunTuning::rocketHeight},
    {"RocketRisingTime", &RunTuning::rocketRisingTime},
    {"RocketTimer", &RunTuning::rocketTimer},
    {"DashSpeed", &RunTuning::dashSpeed},
    {"DashGimmickSpeed", &RunTuning::dashGimmickSpeed},
    {"DashGimmickTime", &RunTuning::dashGimmickTime},
    {"JumpSpeed", &RunTuning::jumpSpeed},
    {"JumpHeight", &RunTuning::jumpHeight},
    {"JumpGravity", &RunTuning::jumpGravity},
    {"JumpOffSpeed", &RunTuning::jumpOffSpeed},
    {"SpringJumpSpeed", &RunTuning::springJumpSpeed},
    {"SpringJumpHeight", &RunTuning::springJumpHeight},
    {"SpringJumpGravity", &RunTuning::springJumpGravity},
    {"SpringJumpOffSpeed", &RunTuning::springJumpOffSpeed},
    {"JumpDownSpeed", &RunTuning::jumpDownSpeed},
    {"FlickDownValue", &RunTuning::flickDownValue},
    {"FlushTimer", &RunTuning::flushTimer},
    {"FlushInterval", &RunTuning::flushInterval},
    {"ItemCollisionEffectTime", &RunTuning::itemCollisionEffectTime},
    {"ItemCollisionEffectStartPercent", &RunTuning::itemCollisionEffectStartPercent},
    {"NoInputTimeSeconds", &RunTuning::noInputTimeSeconds},
    {"FlickEventDistance", &RunTuning::flickEventDistance},
    {"MagnetTimer", &RunTuning::magnetTimer},
    {"Time2PullMunchel", &RunTuning::time2PullMunchel},
    {"DistanceMagnetPull", &RunTuning::distanceMagnetPull},
    {"MunchelNumInFireMode", &RunTuning::munchelNumInFireMode},
    {"MunchelAngle", &RunTuning::munchelAngle},
    {"CameraFarClipping", &RunTuning::cameraFarClipping},
    {"BackgroundScrollSpeed1", &RunTuning::backgroundScrollSpeed1},
    {"BackgroundScrollSpeed2", &RunTuning::backgroundScrollSpeed2},
};

}  // namespace

void MainDataSetting::Configure(const LayoutNode& node) {
    // For "JumpSpeed" the pointer selects this->jumpSpeed, which holds 4.25 from its initialiser
    // until the layout's value replaces it.
    for (const auto& [name, number] : numbers) node.Read(name, this->*number);
}

}  // namespace Zd::Common
