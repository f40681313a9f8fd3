#pragma once

// Publishes presses of the back key, and gives them their meaning on the title, registration and home scenes. Other
// scenes, and the dialogs that must be answered, watch the stream themselves.

#include "Service/ServiceBase.h"

namespace Zd::Service {

class AndroidBackKeyService : public ServiceBase<AndroidBackKeyService> {
public:
    static constexpr auto objectName = "AndroidBackKeyService__";

    Subject<> onClickBackKey;
    // True when the key has opened the quit dialog, false when that has closed.
    Subject<bool> onWebViewDisable;

private:
    void Awake() override;
    void Poll();
    bool PassesBusyFilter();
    void BackKeyImple() const;
    void AskToQuit() const;

    std::int64_t ignoredUntilFrame_ = 0;
    bool isResetInterval_ = false;
};

namespace Manager::DeviceBackKey {

// Every press, whatever the scene and however busy the game is.
Stream<> onClickBackKey();

}  // namespace Manager::DeviceBackKey

namespace Manager::CommonOther {

Stream<bool> onWebViewDisable();

}  // namespace Manager::CommonOther
}  // namespace Zd::Service
