#pragma once

// The device's browser and clipboard, as a provided service. This one only remembers what it was given, which is what
// tests read; the desktop puts a DesktopShell over it.

#include <string>
#include <vector>

namespace Platform {

class SystemShell {
public:
    virtual ~SystemShell() = default;

    virtual void OpenUrl(const std::string& url) { openedUrls.push_back(url); }
    virtual void SetClipboard(const std::string& text) { clipboard = text; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
};

// Hands addresses and texts to the desktop as they are: no command line is built from them.
class DesktopShell : public SystemShell {
public:
    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
};

}  // namespace Platform
