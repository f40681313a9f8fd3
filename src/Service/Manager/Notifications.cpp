/*
 * Sets and clears two local reminders worked out from the player's data, and passes push topics
 * and crash report settings on to the cloud service. A reminder is cancelled under its fixed id
 * before it is set again, so a new one replaces the old. Setting one needs a logged-in user, whose
 * record is read without a test, so the player's data must be loaded first.
 */
#include "Service/Manager/Notifications.h"

#include "API/Master/ItemTables.h"
#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Common/Util.h"
#include "Corvane/Cloud/CloudCoreService.h"
#include "Corvane/LocalNotificationService.h"

namespace Zd::Service::Manager {

using Corvane::Service::CloudCoreService;
using Corvane::Service::LocalNotificationService;

namespace LocalNotification {
namespace {

constexpr auto channelName = "プッシュ通知";
constexpr auto channelDescription = "プッシュ通知全般";
constexpr auto gachaAdContent = "どうがでおたのしみガチャがまわせるよ！";
constexpr auto gachafreeContent = "おたのしみガチャがまわせるよ！";

// Neither reminder has a title.
void Send(NotificationId id, const std::string& content, DateTime sendDateTime) {
    // The senders cancel before they come here, so with reminders turned off the earlier one is
    // gone as well.
    if (!AppParmanentData::localNotification) return;
    LocalNotificationService::Send(id, "", content, Util::LastSeconds(sendDateTime));
}

}  // namespace

void CreateChannel() {
    LocalNotificationService::CreateChannel(channelName, channelDescription);
}

void SendGachaAd() {
    CancelGachaAd();
    Send(GachaAd, gachaAdContent, APIData::userHolder.GetLoginUser()->GetGachaAdEnableDateTime());
}

void SendGachaFree() {
    CancelGachaFree();
    const auto ticket = APIData::inventoryHolder.GetGachaTicket();
    const auto user = APIData::userHolder.GetLoginUser();
    const int missing = ticket->maxCount - user->gachaTicket;
    // The tickets are full already, or above the maximum, so there is nothing to wait for.
    if (missing <= 0) return;
    // With a maximum of 5, 2 held and 30 minutes a ticket, 3 are missing and the reminder is due
    // 90 minutes after the recovery began.
    const double minutes = static_cast<double>(missing) * ticket->recoverMinute;
    Send(GachaFree, gachafreeContent, user->GetGachaFreeRecoverStarted().AddMinutes(minutes));
}

void SendAll() {
    SendGachaAd();
    SendGachaFree();
}

void CancelGachaAd() {
    LocalNotificationService::Cancel(GachaAd);
}

void CancelGachaFree() {
    LocalNotificationService::Cancel(GachaFree);
}

void CancelAll() {
    CancelGachaAd();
    CancelGachaFree();
}

void ShowSystemSetting() {
    LocalNotificationService::ShowSystemSetting();
}

}  // namespace LocalNotification

void RemoteNotification::TopicSubscribe(PushConfig::Topic topic) {
    // The enum member's name is the topic's name, so renaming a member of Topic changes what
    // devices subscribe to.
    CloudCoreService::TopicSubscribe(NameOf(topic));
}

void RemoteNotification::TopicUnsubscribe(PushConfig::Topic topic) {
    CloudCoreService::TopicUnsubscribe(NameOf(topic));
}

void RemoteNotification::TopicSubscribe() {
    for (const auto topic : MembersOf<PushConfig::Topic>()) TopicSubscribe(topic);
}

void RemoteNotification::TopicUnsubscribe() {
    for (const auto topic : MembersOf<PushConfig::Topic>()) TopicUnsubscribe(topic);
}

void CrashReport::CollectionEnabled(bool flag) {
    CloudCoreService::CrashReportCollectionEnabled(flag);
}

void CrashReport::SetUserId(const std::string& userId) {
    CloudCoreService::SetUserId(userId);
}

}  // namespace Zd::Service::Manager
