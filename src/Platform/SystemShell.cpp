/*
 * Passes each address or text to SDL and, when SDL reports a failure, writes its error to the
 * standard error stream and carries on.
 */
#include "Platform/SystemShell.h"

#include <iostream>

#include <SDL.h>

namespace Platform {

void DesktopShell::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "The browser could not be opened: " << SDL_GetError() << '\n';
}

void DesktopShell::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) std::cerr << "The text was not copied: " << SDL_GetError() << '\n';
}

}  // namespace Platform
