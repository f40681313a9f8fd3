#pragma once

// The two gacha reminders, the push topics, and crash reports.

#include <string>

#include "Runtime/Enum.h"

namespace Zd::Service {

namespace PushConfig {
NAMED_ENUM(Topic, ALL, Android_ALL);
}

namespace Manager::LocalNotification {

enum NotificationId { GachaAd = 1, GachaFree = 2 };

void CreateChannel();

// Each cancels its reminder, and sets it anew if the player has reminders on and its moment lies ahead: when the
// advertisement gacha opens again, and when the free tickets are full.
void SendGachaAd();
void SendGachaFree();
void SendAll();

void CancelGachaAd();
void CancelGachaFree();
void CancelAll();

void ShowSystemSetting();

}  // namespace Manager::LocalNotification

namespace Manager::RemoteNotification {

void TopicSubscribe(PushConfig::Topic topic);
void TopicUnsubscribe(PushConfig::Topic topic);
// Every topic.
void TopicSubscribe();
void TopicUnsubscribe();

}  // namespace Manager::RemoteNotification

namespace Manager::CrashReport {

void CollectionEnabled(bool flag);
void SetUserId(const std::string& userId);

}  // namespace Manager::CrashReport

}  // namespace Zd::Service
