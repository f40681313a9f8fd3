#pragma once

// Where each kind of downloaded art lies. Every load ends, with an empty handle if the art cannot be had; to put a
// picture on an image, pass the load to ShowWhenLoaded.

#include "Common/Assets/ShowWhenLoaded.h"

namespace Zd::Common::AssetManager {

// ---- Items, by their kind (InventoryData) and, for costumes and companions, their id. Tickets have no picture.

// The icon, or the large detail picture.
Task<Sprite> LoadIcon(int inventoryId, int foreignId, bool isIcon = true);
inline Task<Sprite> LoadIconDetail(int inventoryId, int foreignId) {
    return LoadIcon(inventoryId, foreignId, false);
}
// The small or the large detail picture.
Task<Sprite> LoadDetail(int inventoryId, int foreignId, bool isSmall);
// As LoadIcon, but square for balls and medals.
Task<Sprite> LoadIconReward(int inventoryId, int foreignId, bool isIcon = true);
// The costume with its arms up, standing on the lower edge.
Task<Sprite> LoadCosplayCheer(int cosplayId);

// ---- Models: for the run (Game) and for the home screen (Top)

Task<Layout> LoadCosplayGame(int cosplayId);
Task<Layout> LoadCosplayTop(int cosplayId);
Task<Layout> LoadOtomoGame(int supporterId);
Task<Layout> LoadOtomoTop(int supporterId);
Task<Layout> LoadTreasureItem(int treasureItemId);

// ---- Other pictures

Task<Sprite> LoadUfo(int ufoId);
Task<Sprite> LoadGachaBanner(int gachaId);
Task<Sprite> LoadMissionCharacter(int missionCharaId, bool isClear);
Task<Sprite> LoadMissionIcon(int missionId);
Task<Sprite> LoadClassIcon(int runClassId);
Task<Sprite> LoadTreasureIcon(int treasureEventId);
Task<Sprite> LoadTreasureIconL(int treasureEventId);
Task<Sprite> LoadBoosterIcon(int boosterId, bool isSizeL);
// A code that is not one plain path segment counts as missing.
Task<Sprite> LoadBannerTop(const std::string& bannerCode);
Task<Sprite> LoadLoadingTip(const std::string& assetbundleCode);

// ---- Whole bundles, so that later loads from them end at once. Each tells whether it is loaded.

Task<bool> LoadMissionCharacterAll();
Task<bool> LoadMissionIconAll();
Task<bool> LoadClassIconAll();

}  // namespace Zd::Common::AssetManager
