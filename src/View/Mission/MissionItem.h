#pragma once

// One mission: who asks for it, its goal and its reward. What lies ahead is kept secret. Its template is MissionCell.

#include "API/Player/MissionProgressTables.h"
#include "Common/Prelude.h"

namespace Zd::UI {
class DesignBackground;
class SliderGuage;
}  // namespace Zd::UI

namespace Zd::View {

class MissionItemCharacter;
class MissionItemReward;

// The first mission is on even before it has a progress row; a later one only once it has its own.
bool IsMissionChallengeNow(const Row<MissionGroupMissionEntity>& mission,
                           const Row<UserMissionGroupMissionEntity>& progress);

class MissionItem : public Component {
public:
    MissionItem();

    void UpdateItem(const Row<MissionGroupMissionEntity>& mission);

    // The same by key, for a new mission and for one just cleared: the player's rows tell which it is.
    void MissionDetail(int missionGroupId, int missionGroupMissionSubno);
    void ClearDetail(int missionGroupId, int missionGroupMissionSubno = 1);

    // False while a picture of its mission has not arrived, and for good if one cannot be loaded.
    bool IsInitialized() const;

private:
    void SetMissionDetail(const Row<MissionEntity>& kind, bool isRevealed);
    void SetMissionProgress(const Row<MissionGroupMissionEntity>& mission, std::int64_t count, bool isRevealed) const;

    Bound<DesignBackground> missionBackground;
    Bound<MissionItemCharacter> missionCharacter;
    Bound<MissionItemReward> missionItemReward;
    Bound<SliderGuage> sliderGuage;
    Bound<Text> textMissionNo{this, "textMissionNo"};
    Bound<Text> textMissionCounter{this, "textMissionCounter"};
    Bound<Image> imageTrigger{this, "imageTrigger"};
    Bound<Text> textTriggerName{this, "textTriggerName"};

    bool isMissionItemStarted_ = false;
};

}  // namespace Zd::View
