/*
 * Schedules and cancels the device's notifications on one fixed channel. The caller chooses the
 * number of each notification and needs the same number to cancel it. Without an instance the
 * calls do nothing, and IsPermission gives false.
 */
#include "Corvane/LocalNotificationService.h"

#include "Platform/Notifications.h"
#include "Runtime/Provided.h"

namespace Corvane::Service {
namespace {

// CreateChannel and Send must use the same id, or notifications would name a channel that was not
// created here.
constexpr auto channelId = "com.corvane.localnotification.notification_channel.zd";
constexpr int defaultImportance = 3;
constexpr int defaultPriority = 0;

Platform::Notifications& Device() {
    return Runtime::Provided<Platform::Notifications>();
}

}  // namespace

void LocalNotificationService::CreateChannel(const std::string& channelName, const std::string& channelDescription) {
    if (instance) Device().CreateChannel({channelId, channelName, channelDescription, defaultImportance});
}

void LocalNotificationService::Send(int notificationId, const std::string& title, const std::string& content,
                                    int delaySeconds) {
    // A delay of 0 or less, such as for a moment already past, is dropped and not shown at once.
    // An earlier notification with that number is not cancelled.
    if (!instance || delaySeconds <= 0) return;
    Device().Schedule(notificationId, delaySeconds, {channelId, title, content, defaultPriority, "event"});
}

void LocalNotificationService::Cancel(int notificationId) {
    if (instance) Device().Cancel(notificationId);
}

bool LocalNotificationService::IsPermission() {
    return instance && Device().IsPermission();
}

void LocalNotificationService::ShowSystemSetting() {
    if (instance) Device().ShowSystemSetting();
}

}  // namespace Corvane::Service
