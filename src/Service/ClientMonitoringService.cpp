/*
 * Collects failures and explicit reports in a queue and sends them to the server with details of
 * the app and the device. ClientReport starts the sending loop unless a request is under way; in
 * that case the running loop picks up the new entry. A request that fails is itself passed on as a
 * failure, and the loop goes on with the next entry.
 */
#include "Service/ClientMonitoringService.h"

#include "API/Endpoints/AccountEndpoints.h"
#include "Common/AppParmanentData.h"
#include "Config/Constants.h"
#include "Runtime/Failures.h"
#include "Service/Manager/Network.h"
#include "Service/Manager/Scenes.h"

namespace Zd::Service {
namespace {

constexpr auto applicationIdentifier = "jp.corvane.pirorundash";

std::string AppDetails() {
    std::string text = Format("{0} [ BundleID: {1} ]", "◇ App", applicationIdentifier);
    text = Format("{0} [ バージョン: {1} ({2}) ]", text, Config::Constants::version, AppParmanentData::appVersion());
    text = Format("{0} [ マスタ: {1} ]", text, AppParmanentData::masterVersion);
    text = Format("{0} [ AB: {1} ]", text, AppParmanentData::abVersion);
    const Scene additive = Manager::currentSceneAdditive();
    // With SplashDummy as the additive scene, only the current scene is named; otherwise the
    // additive one comes first and the current one follows in brackets.
    if (additive == Scene::SplashDummy) return Format("{0} [ Scene: {1} ]", text, Manager::currentScene());
    return Format("{0} [ Scene: {1} ({2}) ]", text, additive, Manager::currentScene());
}

std::string DeviceDetails() {
    const Platform::Device& device = Provided<Platform::Device>();
    const std::pair<const char*, std::string> entries[] = {
        {"OS", device.operatingSystem},
        {"CPU", device.processorType},
        {"メモリ", std::to_string(device.memoryMegabytes)},
        {"モデル", device.model},
        {"端末名", device.name},
        {"タイプ", "Desktop"},
    };
    std::string text = "◇ Device";
    for (const auto& [name, value] : entries) text = Format("{0} [ {1}: {2} ]", text, name, value);
    return text;
}

}  // namespace

void ClientMonitoringService::Awake() {
    Watch(UnobservedFailures(), [this](const Failure& failure) { ReportFailure(failure); });
}

void ClientMonitoringService::ReportFailure(const Failure& failure) {
    // Only the message is compared, and only with the last one accepted: A, A gives one report,
    // but A, B, A gives three. The message is remembered after the network check, so a failure met
    // offline can still be reported when it recurs.
    if (failure.message == lastMessage_ || !Manager::Network::IsEnable()) return;
    lastMessage_ = failure.message;
    ClientReport(Category::Exception, "AsyncTaskToClientReport",
                 Format("{0}[hr]{1}", failure.message, failure.stackTrace));
}

void ClientMonitoringService::ClientReport(Category category, std::string title, std::string message) {
    if (!instance) return;
    instance->queue_.push_back({category, std::move(title), std::move(message)});
    if (!instance->isSendRequest_) Forget(instance->ApiClientReport());
}

Task<> ClientMonitoringService::ApiClientReport() {
    while (!queue_.empty() && IsAlive()) {
        const ClientReportParam report = std::move(queue_.front());
        queue_.pop_front();
        // The report just taken is given up here, while those behind it stay queued until another
        // ClientReport starts the loop.
        if (!Manager::Network::IsEnable()) co_return;

        APIClientReport api;
        api.category = NameOf(report.category);
        api.title = report.title;
        api.message = Format("{0}[hr]{1}[hr]", report.message, AppDetails() + "\n" + DeviceDetails());
        // Set before the await, so that reports arriving meanwhile are queued and do not start a
        // second loop.
        isSendRequest_ = true;
        try {
            co_await api.SendRequest();
        } catch (...) {
            ReportUnobserved();
        }
        isSendRequest_ = false;
    }
}

}  // namespace Zd::Service
