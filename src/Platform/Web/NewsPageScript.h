#pragma once

// Stands in for AppWebView, the script of the news pages: its calls become links, and a detail page says that it is
// one.

#include <optional>
#include <string>

namespace Platform {

class NewsPageScript {
public:
    // The link that the call follows.
    std::optional<std::string> Call(std::string_view script) {
        if (script == "AppWebView.tabAll();") {
            tab_ = "";
        } else if (script == "AppWebView.tabEvent();") {
            tab_ = "?tab=event";
        } else if (script == "AppWebView.tabImportant();") {
            tab_ = "?tab=important";
        } else if (script != "AppWebView.closeDetail();") {
            return std::nullopt;
        }
        return "/webview/news-list.do" + tab_;
    }

    // The message that the page at this address sends.
    static std::optional<std::string> Loaded(std::string_view url) {
        if (url.find("/webview/news.do/") == std::string_view::npos) return std::nullopt;
        return "news_detail";
    }

private:
    std::string tab_;
};

}  // namespace Platform
