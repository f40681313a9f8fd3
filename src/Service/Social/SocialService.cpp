/*
 * Hands a message and a link to the share sheet, at once or together with a fresh screenshot. For
 * a screenshot, ShareAsync waits for the end of the frame, clears out the old pictures, saves the
 * new one and then opens the sheet.
 */
#include "Service/Social/SocialService.h"

#include "Common/Util.h"
#include "Engine/Graphics/Display.h"
#include "Platform/ShareSheet.h"
#include "Runtime/Files.h"
#include "Runtime/Provided.h"

namespace Zd::Service {
namespace {

namespace fs = std::filesystem;
using Platform::ShareSheet;

fs::path PictureFolder() {
    return Provided<ShareSheet>().dataFolder / "ScreenShots";
}

void Capture(const fs::path& picture) {
    fs::create_directories(PictureFolder());
    for (const fs::directory_entry& old : fs::directory_iterator(PictureFolder())) {
        if (old.path().extension() == ".png") fs::remove(old);
    }
    SaveFile(picture, CaptureScreenPng());
}

}  // namespace

void SocialService::Awake() {
    fs::create_directories(PictureFolder());
}

void SocialService::Share(const std::string& message, const std::string& url, const std::string& imageName) {
    if (!instance) return;
    if (imageName.empty()) return Provided<ShareSheet>().Share(message, url, {});
    // Folder and extension are dropped: "result.jpg" at time 1700000000 becomes
    // "result_1700000000.png".
    const std::string file = Format("{0}_{1}.png", fs::path(imageName).stem().string(), Util::UnixTimeNow());
    Forget(instance->ShareAsync(message, url, PictureFolder() / file));
}

// Takes its arguments by value, since it runs on after the caller's strings may be gone.
Task<> SocialService::ShareAsync(std::string message, std::string url, fs::path picture) {
    co_await FrameEnd();
    try {
        Capture(picture);
    } catch (...) {
        // Listeners hear of the failure before the error leaves the task, and no sheet opens.
        shareFailed.OnNext();
        throw;
    }
    Provided<ShareSheet>().Share(message, url, picture);
}

}  // namespace Zd::Service
