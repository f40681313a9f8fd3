#pragma once

// Which addresses the game may talk to, and how a text becomes part of one.

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    // None for a text that is no address.
    static std::optional<Origin> Of(const std::string& url);

    bool IsLoopback() const;
    // HTTPS anywhere; plain HTTP only on this machine.
    bool IsAllowed() const { return scheme == "https" || (scheme == "http" && IsLoopback()); }

    bool operator==(const Origin&) const = default;
};

bool IsAllowedUrl(const std::string& url);

// A redirect never leaves HTTPS for plain HTTP, and never carries a body to another origin.
bool IsAllowedRedirect(const std::string& from, const std::string& to, bool carriesBody);

// The address that a link on the page at `base` leads to.
std::optional<std::string> ResolveUrl(const std::string& base, const std::string& link);

// Whether the whole text is one absolute http or https address.
bool IsWebAddress(const std::string& text);

// Writes every byte but letters, digits and "-._~" as %XX.
std::string EscapeUrl(std::string_view text);

}  // namespace Platform
