#pragma once

// The device's delayed notifications, as a provided service. One that falls due while the game runs shows as a toast.

#include <map>
#include <optional>

#include "Runtime/DateTime.h"
#include "Runtime/Subscription.h"

namespace Platform {

class Notifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };

    struct Notice {
        std::string channelId;
        std::string title;
        std::string content;
        int priority = 0;
        std::string category;
    };

    Notifications();

    void CreateChannel(Channel channel) { channel_ = std::move(channel); }

    // Replaces the one of that id.
    void Schedule(int id, int delaySeconds, Notice notice);
    void Cancel(int id) { pending_.erase(id); }
    std::optional<int> SecondsUntil(int id) const;

    // Granted without a question, unless the player has said no in the settings.
    void RequestPermission() { isPermitted_ = isPermitted_.value_or(true); }
    bool IsPermission() const { return isPermitted_.value_or(false); }
    void ShowSystemSetting();

private:
    struct Pending {
        Runtime::DateTime due;
        Notice notice;
    };

    void PostDue();

    Channel channel_;
    std::optional<bool> isPermitted_;
    std::map<int, Pending> pending_;
    Runtime::Subscription polling_;
};

}  // namespace Platform
