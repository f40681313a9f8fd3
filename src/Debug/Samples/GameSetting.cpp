/*
 * Reads sample values from layout nodes into components, and gives a singleton its own copy of
 * those in an asset.
 */
#include "Debug/Samples/GameSetting.h"

namespace Zd::Debug {

void SampleValues::ReadFrom(const LayoutNode& node) {
    node.Read("stringTest", stringTest);
    node.Read("intTest", intTest);
    node.Read("floatTest", floatTest);
    node.Read("stringArrayTest", stringArrayTest);
    node.Read("intArrayTest", intArrayTest);
    node.Read("intListTest", intListTest);
}

void GameSettingData::Configure(const LayoutNode& node) {
    ReadFrom(node);
    node.Read("hp", hp);
    node.Read("speed", speed);
    for (const LayoutNode* ratio : node.Data("ratio")) {
        // The layout counts levels and sections from 1, the arrays from 0: level 2, section 3 is
        // stored at [1][2].
        auto& sections = At(roadArrangementRatio, ratio->Require<int>("level") - 1);
        RoadArrangementRatioParam& section = At(sections, ratio->Require<int>("section") - 1);
        ratio->Read("label", section.Name);
        ratio->Read("p", section.p);
    }
}

void GameSetting::Awake() {
    gameSettingData = Instantiate("GameSettingData", GetObject())->GetComponent<GameSettingData>();
    // Copies only the SampleValues part; hp, speed and the ratios are reached through
    // gameSettingData.
    static_cast<SampleValues&>(*this) = *gameSettingData;
    intListTest.clear();
}

REGISTER_COMPONENT(GameSettingData);
REGISTER_COMPONENT(GameSetting);
REGISTER_COMPONENT(GameSettingManager);

}  // namespace Zd::Debug
