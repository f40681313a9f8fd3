#pragma once

// Delayed notifications on the game's one channel. The device holds them, so they outlast a shut-down.

#include "Service/ServiceBase.h"

namespace Corvane::Service {

class LocalNotificationService : public Zd::Service::ServiceBase<LocalNotificationService> {
public:
    static constexpr auto objectName = "LocalNotificationService__";

    static void CreateChannel(const std::string& channelName, const std::string& channelDescription);
    // Replaces the one of that id. Without a delay nothing is posted.
    static void Send(int notificationId, const std::string& title, const std::string& content, int delaySeconds);
    static void Cancel(int notificationId);
    static bool IsPermission();
    static void ShowSystemSetting();
};

}  // namespace Corvane::Service
