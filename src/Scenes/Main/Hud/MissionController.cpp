// The gauge of the active mission: its earlier progress and this run's. Whether it is cleared is the server's word.

#include "Engine/Widgets/Slider.h"
#include "Model/MainServerData.h"
#include "Scenes/Main/Hud/SpriteNumber.h"
#include "Scenes/Main/Rules/MissionCount.h"

namespace Zd::Scenes::Main {

namespace {

// Start copies the active mission and, if this run has a count for it, sets a callback that adds
// that count to the earlier progress on each frame. UpdateMissionData turns the sum into a slider
// position and a percentage, or into the clear mark once the target is reached.
class MissionController : public Component {
    void Start() override {
        mission_ = MainServerData::instance()->missionInfo;
        rest_->SetActive(mission_.id == Common::Mission::MissionId::ID_000);
        // A mission without a count gets no icon and no updates.
        if (!MissionCount(mission_.id, *result_)) return;

        icon_->SetSprite(mission_.icon);
        EveryFrame([this] { UpdateMissionData(mission_.numerator + Required(MissionCount(mission_.id, *result_))); });
    }

    void UpdateMissionData(std::int64_t progress) {
        // Redraws on a change alone. The empty optional differs from every number, so the first
        // call gets through.
        if (std::exchange(shown_, progress) == progress) return;
        const bool isClear = progress >= mission_.denominator;
        // Multiplying first keeps the integer division from losing the fraction: 45 of 60 gives
        // 4500 / 60 = 75. A target of 0 counts as cleared for any progress from 0 up, and so is
        // not divided by.
        const std::int64_t percent = isClear ? 100 : Divide(progress * 100, mission_.denominator);
        slider_->SetNormalizedValue(isClear ? 1
                                            : static_cast<float>(progress) / static_cast<float>(mission_.denominator));
        clear_->SetActive(isClear);
        number_->SetActive(!isClear);
        number_->UpdateSpriteNumber(percent);
    }

    Bound<Slider> slider_{this, "ProgressSlider"};
    Bound<SpriteNumber> number_{this, "missionSpriteNumber"};
    Bound<Image> icon_{this, "Icon"};
    Bound<Object> clear_{this, "MissionClearImage"};
    Bound<Object> rest_{this, "MissionRestImage"};
    Ref<MainResultData> result_ = MainResultData::instance();
    MainServerData::MissionInfo mission_;
    std::optional<std::int64_t> shown_;
};

REGISTER_COMPONENT(MissionController);

}  // namespace

}  // namespace Zd::Scenes::Main
