/*
 * Gathers the settings keys of the event tokens as constants and declares the calls that send
 * events under them. A constant holds the key, and its text is looked up when it is used, so the
 * tokens themselves do not appear here. The sales constants serve RevenueTrackEvent, which chooses
 * among them by product; a caller of TrackEvent names its constant itself.
 */
#pragma once

// Marketing events: Manager::Attribution::TrackEvent(AttributionConfig::topGacha). The component
// AttributionInitializer, in the splash scene, starts their service.

#include "Config/SettingText.h"

namespace Zd::Service::AttributionConfig {

using Config::SettingText;

inline constexpr SettingText appToken{"attribution_app_token"};
// Sent beside the price as it stands, without conversion, so product prices have to be in yen.
inline constexpr auto revenueCurrency = "JPY";

inline constexpr SettingText tutorialStart{"attribution_tutorial_start"};
inline constexpr SettingText tutorialClear{"attribution_tutorial_clear"};
inline constexpr SettingText topOtomo{"attribution_top_otomo"};
inline constexpr SettingText topNotice{"attribution_top_notice"};
inline constexpr SettingText topOption{"attribution_top_option"};
inline constexpr SettingText topGacha{"attribution_top_gacha"};
inline constexpr SettingText topCosplay{"attribution_top_cosplay"};
inline constexpr SettingText topStart{"attribution_top_start"};
inline constexpr SettingText topBargain{"attribution_top_bargain"};
inline constexpr SettingText topBonus{"attribution_top_bonus"};
inline constexpr SettingText topMission{"attribution_top_mission"};
inline constexpr SettingText topRanking{"attribution_top_ranking"};
inline constexpr SettingText topPulldown{"attribution_top_pulldown"};
inline constexpr SettingText topPresent{"attribution_top_present"};
inline constexpr SettingText topTreasure{"attribution_top_treasure"};
inline constexpr SettingText topFriend{"attribution_top_friend"};
// Shared by every sale whose product has a token of its own, as the second event.
inline constexpr SettingText salesPlatform{"attribution_sales_platform"};
// The number is the product's id. A seventh would also need an entry at the end of the token array
// that RevenueTrackEvent draws on, since the position there decides.
inline constexpr SettingText sales1{"attribution_sales_1"};
inline constexpr SettingText sales2{"attribution_sales_2"};
inline constexpr SettingText sales3{"attribution_sales_3"};
inline constexpr SettingText sales4{"attribution_sales_4"};
inline constexpr SettingText sales5{"attribution_sales_5"};
inline constexpr SettingText sales6{"attribution_sales_6"};

}  // namespace Zd::Service::AttributionConfig

namespace Zd::Service::Manager::Attribution {

void TrackEvent(const std::string& eventToken);

// Two events with the product's price, or none for a product without a revenue token. An unknown product throws.
void RevenueTrackEvent(const std::string& productId, const std::string& transactionId);

}  // namespace Zd::Service::Manager::Attribution
