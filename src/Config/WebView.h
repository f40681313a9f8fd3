#pragma once

// The addresses of the game's web pages.

#include <string>

#include "Common/URL.h"

namespace Zd::Config::WebView {

// A page of the game server.
struct Page {
    std::string operator()() const { return Common::URL::url() + "/" + path; }
    // The page of one thing, such as a gacha's odds.
    std::string operator()(int id) const { return (*this)() + "/" + std::to_string(id); }

    const char* path;
};

inline constexpr Page help{"webview/help.do"};
inline constexpr Page credit{"webview/notation-credit.do"};
inline constexpr Page legalTerms{"webview/terms-tos.do"};
inline constexpr Page legalPrivacy{"webview/terms-privacy.do"};
inline constexpr Page newsTop{"webview/news-list.do"};
inline constexpr Page newsDetail{"webview/news.do"};
inline constexpr Page leagalTokutei{"webview/notation-commercial.do"};
inline constexpr Page leagalShikin{"webview/notation-payment.do"};
inline constexpr Page gachaRatio{"webview/gacha-article.do"};
inline constexpr Page deviceChangeGuide{"webview/guid-device-change.do"};
inline constexpr Page boosterGachaRatio{"webview/booster-gacha-article.do"};
inline constexpr Page boosterGachaHelp{"webview/help-booster.do"};

// The question form, which lies on the support site.
inline std::string qanda() {
    return Runtime::Provided<Settings>().supportFormUrl;
}

}  // namespace Zd::Config::WebView
