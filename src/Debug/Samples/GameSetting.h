#pragma once

// Samples of where settings can live: in an asset that a singleton loads, and on an object of a scene.

#include <array>

#include "Common/Singleton.h"

namespace Zd::Debug {

struct SampleValues {
    void ReadFrom(const LayoutNode& node);

    std::string stringTest;
    int intTest = 0;
    float floatTest = 0;
    std::vector<std::string> stringArrayTest;
    std::vector<int> intArrayTest;
    std::vector<int> intListTest;
};

struct RoadArrangementRatioParam {
    std::string Name = "区画 No.XX";
    std::vector<int> p = std::vector<int>(6);
};

// Five sections for each of the six speed levels.
using RoadArrangementRatio = std::array<std::array<RoadArrangementRatioParam, 5>, 6>;

class GameSettingData : public Component, public SampleValues {
public:
    int hp = 1;
    float speed = 1;
    RoadArrangementRatio roadArrangementRatio;

private:
    void Configure(const LayoutNode& node) override;
};

// Begins with the asset's values, all but the list and the ratios.
class GameSetting : public Singleton<GameSetting>, public SampleValues {
public:
    Ref<GameSettingData> gameSettingData;
    std::vector<RoadArrangementRatio> roadArrangementRatio;

private:
    void Awake() override;
};

class GameSettingManager : public Component {
public:
    const SampleValues& Values() const { return values_; }

private:
    void Configure(const LayoutNode& node) override { values_.ReadFrom(node); }

    SampleValues values_;
};

}  // namespace Zd::Debug
