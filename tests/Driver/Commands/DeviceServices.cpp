// The cloud services, reminders and the share sheet.

#include "Driver/Commands/Shell.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Journal.h"
#include "Platform/Notifications.h"
#include "Platform/ShareSheet.h"
#include "Service/Manager/Notifications.h"
#include "Service/Manager/Social.h"

namespace Driver {
namespace {

using namespace Zd;

const Command cloud("cloud status", "Available|Missing|...", "What the dependency check answers in this launch.",
                    [](Journey& journey, Words& words) {
                        // The device is powered on first, because the cloud service is looked up
                        // among its services.
                        journey.PowerOn();
                        Provided<Platform::Cloud>().status = ParseEnum<Platform::DependencyStatus>(words.Take());
                    });

const Command share("share result", "", "Shares with a screenshot, as the result screen does.",
                    [](Journey&, Words&) { Manager::Social::ShareGameResult(ShareMessage::GameResult()); });

// Reads as text even when nothing has been logged, so wait for a part of it with `has`.
const Value log("device log", "", "This launch's push topics, attribution events and shares.",
                [](Journey&, Words&) { return Provided<Platform::Journal>().Read(); });

const Value reminder("reminder", "ID", "The seconds until it is due.", [](Journey&, Words& words) {
    const std::optional<int> seconds = Provided<Platform::Notifications>().SecondsUntil(words.TakeInt());
    // No pending reminder of that id means no value, so `expect reminder 3` waits for one to be
    // set and `expect no reminder 3` for it to go.
    return seconds ? std::optional(ToString(*seconds)) : std::nullopt;
});

const Value pictures("shared pictures", "", "How many screenshots the share folder holds.", [](Journey&, Words&) {
    // The folder must exist by then, as the iterator throws otherwise. Every entry in it is
    // counted, and an empty folder gives 0 rather than no value.
    const std::filesystem::directory_iterator files(Provided<Platform::ShareSheet>().dataFolder / "ScreenShots");
    return std::to_string(std::distance(begin(files), end(files)));
});

}  // namespace
}  // namespace Driver
