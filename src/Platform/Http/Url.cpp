/*
 * Splits addresses into origins with libcurl's parser and decides from those which addresses and
 * redirects are allowed. A text that does not parse has no origin and is refused. Scheme, host and
 * port come out in lower case, so two origins compare as plain strings.
 */
#include "Platform/Http/Url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <memory>

#include "Platform/Http/Curl.h"
#include "Runtime/Strings.h"

namespace Platform {
namespace {

// Takes over a text that libcurl allocated.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, Curl::Get().free);
    return text ? text : "";
}

// An absent part leaves the text null and comes out empty. The default port is filled in, so an
// https address without a port equals the same one with 443 written out.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    Curl::Get().url_get(url, part, &text, CURLU_DEFAULT_PORT);
    return Runtime::ToLower(Adopt(text));
}

}  // namespace

// The parser is the one that will make the connection, so the two cannot disagree about the host.
std::optional<Origin> Origin::Of(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(Curl::Get().url(), Curl::Get().url_cleanup);
    if (Curl::Get().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return Origin{PartOf(parsed.get(), CURLUPART_SCHEME), PartOf(parsed.get(), CURLUPART_HOST),
                  PartOf(parsed.get(), CURLUPART_PORT)};
}

bool Origin::IsLoopback() const {
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool IsAllowedUrl(const std::string& url) {
    const std::optional<Origin> origin = Origin::Of(url);
    return origin && origin->IsAllowed();
}

bool IsAllowedRedirect(const std::string& from, const std::string& to, bool carriesBody) {
    const std::optional<Origin> source = Origin::Of(from);
    const std::optional<Origin> target = Origin::Of(to);
    if (!source || !target || !target->IsAllowed()) return false;
    // This goes before the scheme rule, so a body is refused even on the way from HTTP to HTTPS of
    // the same host.
    if (carriesBody) return source == target;
    return source->scheme == "http" || target->scheme == "https";
}

std::optional<std::string> ResolveUrl(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(Curl::Get().url(), Curl::Get().url_cleanup);
    // A second address set on the same handle is resolved against the first, so the base must go
    // in before the link.
    for (const std::string& step : {base, link}) {
        if (Curl::Get().url_set(parsed.get(), CURLUPART_URL, step.c_str(), 0) != CURLUE_OK) return std::nullopt;
    }
    char* text = nullptr;
    Curl::Get().url_get(parsed.get(), CURLUPART_URL, &text, 0);
    return Adopt(text);
}

bool IsWebAddress(const std::string& text) {
    // Bytes from 0x80 up fail either way: as signed chars they are negative, as unsigned ones they
    // lie above 0x7F.
    const bool isPlain = std::ranges::all_of(text, [](char byte) { return byte > ' ' && byte < '\x7F'; });
    return isPlain && (text.starts_with("http://") || text.starts_with("https://")) && Origin::Of(text);
}

std::string EscapeUrl(std::string_view text) {
    // libcurl takes a length of 0 as an order to measure the text with strlen, and a view need not
    // end in a null.
    if (text.empty()) return {};
    return Adopt(Curl::Get().easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace Platform
