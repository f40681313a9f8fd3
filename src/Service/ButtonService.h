#pragma once

// The one gate that all buttons share: an accepted click closes it for a moment, so one tap never works two buttons.

#include "Service/ServiceBase.h"

namespace Zd::Service {

class ButtonService : public ServiceBase<ButtonService> {
public:
    static constexpr auto objectName = "ButtonService__";
    static constexpr int buttonTimerTimeMsec = 300;

    // Whether a click may be accepted.
    static bool isClick() { return instance && Time::Real() >= instance->opensAt_; }

    // Closes the gate for that long, unless it is closed already. It opens again in a paused game too.
    static void Click(int millsec = buttonTimerTimeMsec) {
        if (isClick()) instance->opensAt_ = Time::Real() + millsec / 1000.0 - Time::step / 2;
    }

private:
    void Awake() override { Click(); }

    double opensAt_ = 0;
};

namespace Manager::Button {

inline bool IsClick() {
    return ButtonService::isClick();
}

inline void Click(int millsec = ButtonService::buttonTimerTimeMsec) {
    ButtonService::Click(millsec);
}

}  // namespace Manager::Button
}  // namespace Zd::Service
