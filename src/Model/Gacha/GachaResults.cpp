/*
 * Turns the pull results on the shared board into checked records and works out the figures for
 * their display. Reset must come before the request, and the two Make functions after the answer
 * has filled the board. They copy the data out, so a later Reset does not touch what they
 * returned.
 */
#include "Model/Gacha/GachaResults.h"

#include <algorithm>

#include "Common/ResponseEvent.h"

namespace Zd {

namespace Board = Common::ResponseEvent;

int GachaResultInfo::RarityIndex() const {
    constexpr int highestRarity = 4;
    // Values outside 1 to 4 take the nearest look: 0 gives index 0 and 6 gives index 3.
    return std::clamp(rare, 1, highestRarity) - 1;
}

float GachaResultInfo::GaugeAt(int copies) const {
    // Also keeps the division below from a zero or negative span. From 10 to 30, 15 copies give 5
    // / 20 = 0.25.
    if (sliderMax <= sliderMin) return 1;
    return std::clamp(static_cast<float>(copies - sliderMin) / static_cast<float>(sliderMax - sliderMin), 0.0F, 1.0F);
}

void GachaBoard::Reset() {
    Board::GachaSingleResult = {};
    Board::GachaBundleResult = {};
}

GachaResultData GachaBoard::MakeGachaResultDataSingle() {
    const auto& event = Board::GachaSingleResult;
    if (event.inventoryId == 0) throw Runtime::InvalidOperationError("The gacha's answer has no result.");
    return event;
}

std::vector<GachaResultData> GachaBoard::MakeGachaResultDataBundle() {
    const auto& event = Board::GachaBundleResult;
    const std::size_t count = event.inventoryIds.size();
    if (count == 0) throw Runtime::InvalidOperationError("The gacha's answer has no result.");
    // The loop below indexes all the lists by one count, so a shorter one would be read past its
    // end.
    for (const std::size_t size : {event.inventoryForeignIds.size(), event.inventoryCounts.size(),
                                   event.possibleLevelups.size(), event.newables.size(), event.barterMedals.size()}) {
        if (size != count) throw Runtime::FormatError("The lists of the gacha's result differ in length.");
    }

    std::vector<GachaResultData> results;
    results.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        results.push_back({event.gachaId, event.inventoryIds[i], event.inventoryForeignIds[i], event.inventoryCounts[i],
                           event.possibleLevelups[i], event.newables[i], event.barterMedals[i]});
    }
    return results;
}

int CopiesFrom(const std::vector<GachaResultData>& results, int index) {
    const GachaResultData& item = Runtime::At(results, index);
    int copies = 0;
    // If one item comes as 5, 3 and 2 copies, the second result gives 3 + 2 = 5; with 20 owned
    // after the pull, 15 were owned before it.
    for (auto later = results.begin() + index; later != results.end(); ++later) {
        if (later->inventoryId == item.inventoryId && later->inventoryForeignId == item.inventoryForeignId) {
            copies += later->inventoryCount;
        }
    }
    return copies;
}

}  // namespace Zd
