#pragma once

// What a pull gave: as the server announced it, and as the presentation shows it.

#include <string>
#include <vector>

#include "Common/ResponseEvent.h"
#include "Engine/Assets/Asset.h"

namespace Zd {

using GachaResultData = Common::ResponseEvent::GachaSingleResultRecord;

struct GachaResultInfo {
    int sliderMin = 0;
    int sliderMax = 0;            // the copies that the next level needs
    int sliderCounterBefore = 0;  // those owned before this result
    int count = 0;
    Engine::Sprite sprite;
    std::string name;
    int level = 0;  // 0 for items without levels
    bool isNew = false;
    int rare = 0;
    int barterMedal = 0;

    int sliderCounterAfter() const { return sliderCounterBefore + count; }
    bool isLevelUp() const { return sliderCounterAfter() >= sliderMax; }
    bool isBarterMedal() const { return barterMedal > 0; }

    // Which of the four looks it takes, from 0.
    int RarityIndex() const;
    // From 0 to 1. Where no copy is needed the gauge is full.
    float GaugeAt(int copies) const;
};

struct GachaAnimaParametor {
    enum class GachaKind { Single, Multi };
    enum class GachaType { Normal, Premium };

    GachaKind gachaKind = GachaKind::Single;
    GachaType gachaType = GachaType::Normal;
    std::vector<GachaResultInfo> gachaResults;
};

// The result events on the board of ResponseEvent.
namespace GachaBoard {

// Before a pull is sent, so that an answer without a result cannot pass for the previous win.
void Reset();

// Both throw if the event has not come, or does not hold together.
GachaResultData MakeGachaResultDataSingle();
std::vector<GachaResultData> MakeGachaResultDataBundle();

}  // namespace GachaBoard

// The copies of result `index`'s item that it and all later results give. The tables hold the whole pull already, so
// this is how far to count back for the copies owned just before it.
int CopiesFrom(const std::vector<GachaResultData>& results, int index);

}  // namespace Zd
