/*
 * Joins message and address into one text, puts it on the clipboard, notes the share in the
 * journal and tells the player with a toast.
 */
#include "Platform/ShareSheet.h"

#include "Platform/Journal.h"
#include "Platform/Overlays/Overlays.h"
#include "Platform/SystemShell.h"
#include "Runtime/Provided.h"
#include "Runtime/Strings.h"

namespace Platform {

void ShareSheet::Share(const std::string& message, const std::string& url, const std::filesystem::path& picture) const {
    const std::string text = url.empty() ? message : message + "\n" + url;
    Runtime::Provided<SystemShell>().SetClipboard(text);
    Runtime::Provided<Journal>().Record("share " + Runtime::Replace(text, "\r\n", " ") + " " + picture.string());

    std::string notice = "メッセージをコピーしました";
    // Names just the folder that holds the picture: for a/b/c.png that is b.
    if (!picture.empty()) notice += "\n画像は " + picture.parent_path().filename().string() + " フォルダにあります";
    ShowToast(notice);
}

}  // namespace Platform
