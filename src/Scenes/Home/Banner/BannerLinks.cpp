/*
 * Turns a tap on a banner into a change of scene or a dialog. OnClickBanner first stores the news
 * and gacha ids that the opened scene may look up, then reads the link as a scene name. Only when
 * that fails does OpenModal compare it with the dialogs a banner may open.
 */
#include "Scenes/Home/Banner/BannerLinks.h"

#include "Common/AppParmanentData.h"
#include "Service/Manager.h"
#include "Service/Modal/ShowModal.h"
#include "View/Home/LoginEventForms.h"

namespace Zd::Scenes::Home {
namespace {

// The dialogs that need no inputs, and that a banner may open.
constexpr std::string_view linkedDialogs[] = {
    // The shop
    "ModalPurchaseShop", "ModalPurchaseLegal", "ModalPurchaseLimitAge", "ModalPurchaseLimitUpper",
    "ModalPurchaseMaintenance", "ModalPurchasePaymentConfirm", "ModalUseHistory", "ModalPaymentInfo",
    // Home
    "ModalMedalLimited", "ModalBonusAd", "ModalBonusAdError", "ModalBonusAdNonStock", "ModalBonusAdResult",
    "ModalMissionNext", "ModalMissionClear", "ModalTreasureStart", "ModalTreasureExtraStart",
    "ModalTwitterCollaboration",
    // The shell
    "ModalApplicationVersionUp", "ModalDeviceChangeCompleteAfterOldDeviceAccess", "ModalBirthDayAttention",
    "ModalBirthDayInfo", "ModalCacheClear", "ModalCredit", "ModalDeviceChange", "ModalDeviceChangeGuide",
    "ModalDeviceChangeInput", "ModalDeviceChangePassword", "ModalDeviceChangeResult", "ModalDownloadExecution",
    "ModalDownloadStart", "ModalHelp", "ModalLegalPrivacy", "ModalLegalTerms", "ModalNameChange", "ModalProfile",
    "ModalTitleMenu",
    // Gacha and ranking
    "ModalGachaAdError", "ModalGachaAdNonStock", "ModalGachaHistory", "ModalRankingClassDetail",
    // Debugging, in every build
    "ModalDebugTop", "ModalDebugDataReset", "ModalDebugRunData", "ModalDebugAppDataUpdate", "ModalDebugAddItem",
    "ModalDebugPresent", "ModalDebugEnv", "ModalDebugErrors", "ModalDebugAd", "ModalDebugAudio", "ModalDebugWebView",
    "ModalEnvSetting"};

void OpenModal(std::string_view name) {
    // The one dialog whose layout, which the registry goes by, has another name.
    if (name == "ModalPresentReceiveTimeOver") return Manager::Modal::Create(View::ModalPresentReceiveTimeOverForm{});
    // The link is text from the banner's data, so only listed names reach the registry. A name
    // that matches nothing ends here without a message.
    if (std::ranges::count(linkedDialogs, name) > 0) ShowModalNamed(name);
}

}  // namespace

void OnClickBanner(const BannerTopEntity& banner) {
    // Leaves before the ids are stored, so a banner that has ended does not change which page a
    // scene opens on.
    if (!banner.IsPublish()) return;
    AppParmanentData::newsSceneDefaultNewsId = banner.newsId;
    // Set before the scene is loaded, because the gacha scene takes its first page from this id
    // while it initializes.
    AppParmanentData::gachaSceneDefaultGachaId = banner.gachaId;
    // Scenes come first, so a link that named both a scene and a dialog would open the scene.
    if (const std::optional<Scene> scene = TryParseEnum<Scene>(banner.link.Get())) {
        Forget(Manager::LoadSceneAdditive(*scene));
    } else {
        OpenModal(banner.link.Get());
    }
}

}  // namespace Zd::Scenes::Home
