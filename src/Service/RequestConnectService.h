#pragma once

// The overlay that shows, and swallows taps, while a request is on its way. It keeps no count: the last call wins.

#include "Service/ServiceBase.h"

namespace Zd::Service {

class RequestConnectService : public ServiceBase<RequestConnectService> {
public:
    static constexpr auto objectName = "RequestConnectService__";

    static bool isRunning() { return instance && instance->canvas_->IsActiveSelf(); }

    void ConnectStart() const;
    void ConnectEnd();

    // The next showing takes the second look.
    bool isAnimationB = false;

private:
    void Awake() override;

    Ref<Object> canvas_;
};

namespace Manager::Request {

void ConnectStart();
void ConnectEnd();
void AnimationExchange();

}  // namespace Manager::Request
}  // namespace Zd::Service
