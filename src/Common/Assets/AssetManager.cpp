/*
 * Builds the bundle path for each kind of art from its id and passes it to AssetBundleLoader. The
 * first segment of a path decides which bundle is fetched, so these formats must match the
 * delivered bundles' names. Items go through LoadItem, which picks the path by inventory kind; the
 * other loaders format theirs directly.
 */
#include "Common/Assets/AssetManager.h"

#include "API/Master/ItemTables.h"
#include "Common/Assets/AssetBundleLoader.h"
#include "Runtime/Files.h"

namespace Zd::Common::AssetManager {
namespace {

// Reward matters to LoadCurrency alone, where it selects the square icon.
enum class Picture { Icon, Small, Large, Reward };

template <class T = Sprite, class... Arguments>
Task<T> Load(std::string_view pathFormat, const Arguments&... arguments) {
    return AssetBundleLoader::LoadAssetAsync<T>(Format(pathFormat, arguments...));
}

Task<Sprite> NoPicture() {
    co_return Sprite();
}

// The code becomes part of the bundle's name and is also the asset's name. A slash in it would
// move the boundary between the two, so such a code yields an empty picture without any request.
Task<Sprite> LoadByCode(std::string_view pathFormat, const std::string& code) {
    return IsPlainSegment(code) ? Load(pathFormat, code) : NoPicture();
}

// Icon and Small share the "s" picture: a medal gives ui_detail_s_medal for both, and
// ui_detail_l_medal for Large.
Task<Sprite> LoadCurrency(std::string_view name, Picture picture) {
    if (picture == Picture::Reward) return Load("Icon/Sprites/icon_square_{0}.png", name);
    return Load("Icon/Sprites/ui_detail_{0}_{1}.png", picture == Picture::Large ? "l" : "s", name);
}

// Each id has a bundle of its own, with the id padded to four digits. Costume 12 as Large gives
// "Cosplay0012_Icon/Icon/cos_detail_l_0012.png", so the bundle is cosplay0012_icon.
Task<Sprite> LoadCollectible(std::string_view folder, std::string_view prefix, int id, Picture picture) {
    const char* kind = "icon";
    if (picture == Picture::Small) kind = "detail_s";
    if (picture == Picture::Large) kind = "detail_l";
    return Load("{0}{1:0000}_Icon/Icon/{2}_{3}_{1:0000}.png", folder, id, prefix, kind);
}

// Takes two picture kinds because a reward shows currencies square but costumes and companions as
// usual. The three ball kinds share one picture, and foreignId is not used for currencies. A kind
// that is not listed gives an empty picture.
Task<Sprite> LoadItem(int inventoryId, int foreignId, Picture ofCurrency, Picture ofCollectible) {
    switch (inventoryId) {
        case InventoryData::IdBall:
        case InventoryData::IdBallFree:
        case InventoryData::IdBallPaid: return LoadCurrency("ovelune", ofCurrency);
        case InventoryData::IdMedal: return LoadCurrency("medal", ofCurrency);
        case InventoryData::IdCosplay: return LoadCollectible("Cosplay", "cos", foreignId, ofCollectible);
        case InventoryData::IdSupporter: return LoadCollectible("Otomo", "otm", foreignId, ofCollectible);
        default: return NoPicture();
    }
}

}  // namespace

Task<Sprite> LoadIcon(int inventoryId, int foreignId, bool isIcon) {
    const Picture picture = isIcon ? Picture::Icon : Picture::Large;
    return LoadItem(inventoryId, foreignId, picture, picture);
}

Task<Sprite> LoadDetail(int inventoryId, int foreignId, bool isSmall) {
    const Picture picture = isSmall ? Picture::Small : Picture::Large;
    return LoadItem(inventoryId, foreignId, picture, picture);
}

Task<Sprite> LoadIconReward(int inventoryId, int foreignId, bool isIcon) {
    return LoadItem(inventoryId, foreignId, Picture::Reward, isIcon ? Picture::Icon : Picture::Large);
}

Task<Sprite> LoadCosplayCheer(int cosplayId) {
    return Load("Cosplay{0:0000}_Icon/Icon/cos_cheer_{0:0000}.png", cosplayId);
}

// The run model and the home model have the same asset name but lie in different bundles, told
// apart by _Game and _Top, so either can be fetched without the other.
Task<Layout> LoadCosplayGame(int cosplayId) {
    return Load<Layout>("Cosplay{0:0000}_Game/Cosplay{0:0000}", cosplayId);
}

Task<Layout> LoadCosplayTop(int cosplayId) {
    return Load<Layout>("Cosplay{0:0000}_Top/Cosplay{0:0000}", cosplayId);
}

Task<Layout> LoadOtomoGame(int supporterId) {
    return Load<Layout>("Otomo{0:0000}_Game/Otomo{0:0000}", supporterId);
}

Task<Layout> LoadOtomoTop(int supporterId) {
    return Load<Layout>("Otomo{0:0000}_Top/Otomo{0:0000}", supporterId);
}

// With no slash the one name serves as both bundle and asset: id 7 loads "treasureitem0007" from
// the bundle of that name.
Task<Layout> LoadTreasureItem(int treasureItemId) {
    return Load<Layout>("TreasureItem{0:0000}", treasureItemId);
}

Task<Sprite> LoadUfo(int ufoId) {
    return Load("UFO/ufo_{0:D2}.png", ufoId);
}

Task<Sprite> LoadGachaBanner(int gachaId) {
    return Load("gacha_banner_{0}.png", gachaId);
}

// The last digit is the state: character 4 gives mission_chr4_02 once cleared and mission_chr4_01
// before.
Task<Sprite> LoadMissionCharacter(int missionCharaId, bool isClear) {
    return Load("MissionCharacter/Sprites/mission_chr{0}_0{1}.png", missionCharaId, isClear ? 2 : 1);
}

Task<Sprite> LoadMissionIcon(int missionId) {
    return Load("MissionIcon/Sprites/icon_mission_top_{0:000}.png", missionId);
}

Task<Sprite> LoadClassIcon(int runClassId) {
    return Load("ClassIcon/Sprites/class_icon{0:D2}.png", runClassId);
}

Task<Sprite> LoadTreasureIcon(int treasureEventId) {
    return Load("TreasureIcon{0:0000}/treasure_{0:0000}.png", treasureEventId);
}

Task<Sprite> LoadTreasureIconL(int treasureEventId) {
    return Load("TreasureIcon{0:0000}/treasure_{0:0000}_l.png", treasureEventId);
}

Task<Sprite> LoadBoosterIcon(int boosterId, bool isSizeL) {
    return Load("Booster_{0:00}/booster_{0:00}_{1}.png", boosterId, isSizeL ? "l" : "s");
}

Task<Sprite> LoadBannerTop(const std::string& bannerCode) {
    return LoadByCode("banner_top_{0}/{0}.png", bannerCode);
}

Task<Sprite> LoadLoadingTip(const std::string& assetbundleCode) {
    return LoadByCode("loading_tip_{0}/{0}.png", assetbundleCode);
}

// The name alone is enough, as it equals the first segment of the paths in LoadMissionCharacter;
// the two must change together.
Task<bool> LoadMissionCharacterAll() {
    return AssetBundleLoader::LoadBundleAsync("MissionCharacter");
}

Task<bool> LoadMissionIconAll() {
    return AssetBundleLoader::LoadBundleAsync("MissionIcon");
}

Task<bool> LoadClassIconAll() {
    return AssetBundleLoader::LoadBundleAsync("ClassIcon");
}

}  // namespace Zd::Common::AssetManager
