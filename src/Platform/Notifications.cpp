/*
 * Holds notices by id and, in the frame's device stage, takes out those that have come due.
 * Permission and channel are checked only at that moment, so a change made after scheduling still
 * counts. A notice that fails the check is dropped, not kept for later.
 */
#include "Platform/Notifications.h"

#include "Engine/Core/Frame.h"
#include "Platform/Overlays/Overlays.h"
#include "Runtime/Clock.h"

namespace Platform {

using namespace Engine;

Notifications::Notifications() : polling_(Frame::On(Stage::Devices).Subscribe([this] { PostDue(); })) {}

void Notifications::Schedule(int id, int delaySeconds, Notice notice) {
    pending_[id] = {Clock::UtcNow().AddSeconds(delaySeconds), std::move(notice)};
}

// The fraction is cut off: 59.9 seconds left gives 59.
std::optional<int> Notifications::SecondsUntil(int id) const {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return std::nullopt;
    return static_cast<int>((found->second.due - Clock::UtcNow()).TotalSeconds());
}

void Notifications::PostDue() {
    std::erase_if(pending_, [this](const auto& entry) {
        const auto& [due, notice] = entry.second;
        if (due > Clock::UtcNow()) return false;
        if (IsPermission() && notice.channelId == channel_.id) {
            ShowToast(notice.title.empty() ? notice.content : notice.title + "\n" + notice.content);
        }
        return true;
    });
}

void Notifications::ShowSystemSetting() {
    ShowSheet({.title = "通知の設定",
               .message = channel_.name + (IsPermission() ? "：オン" : "：オフ"),
               .note = channel_.description,
               .accept = IsPermission() ? "オフにする" : "オンにする",
               .decline = "とじる",
               .onAnswer = [this](bool accepted) {
                   // The permission is read again when the answer comes. One never asked for
                   // counts as off, so accepting turns it on, while declining leaves it unset.
                   if (accepted) isPermitted_ = !IsPermission();
               }});
}

}  // namespace Platform
