#include "Platform/ShareSheet.h"

#include <SDL.h>

#include "Platform/Journal.h"
#include "Platform/Overlays/Overlays.h"
#include "Runtime/Provided.h"
#include "Runtime/Strings.h"

namespace Platform {

void ShareSheet::Share(const std::string& message, const std::string& url, const std::filesystem::path& picture) const {
    const std::string text = url.empty() ? message : message + "\n" + url;
    const bool isCopied = SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) == 0;
    Runtime::Provided<Journal>().Record("share " + Runtime::Replace(text, "\r\n", " ") + " " + picture.string());

    std::string notice = isCopied ? "メッセージをコピーしました" : "メッセージをコピーできませんでした";
    if (!picture.empty()) notice += "\n画像は " + picture.parent_path().filename().string() + " フォルダにあります";
    ShowToast(notice);
}

}  // namespace Platform
