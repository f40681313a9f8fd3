#pragma once

// A fixture for the protocol without a screen: a fresh device, an empty store, and dialogs that only write down that
// they were opened. Whoever derives from it provides the HTTP client.

#include "API/APIDialogs.h"
#include "API/Table/Table.h"
#include "Common/AppParmanentData.h"
#include "Config/Settings.h"
#include "Platform/Device.h"
#include "Platform/Preferences.h"
#include "Presenter/LoadingIconPresenter.h"
#include "Runtime/Provided.h"
#include "Support/SchedulerTest.h"

namespace Testing {

struct RecordedDialogs : Zd::API::APIDialogs {
    void ShowError(Zd::API::APIErrorKind kind, std::int64_t code, std::function<void()> onClosed) override {
        shown.push_back(Runtime::Format("{0} {1}", kind, code));
        close = std::move(onClosed);
    }
    void ShowForceReload(const std::string& message) override { shown.push_back("ForceReload " + message); }
    void ShowApplicationVersionUp() override { shown.emplace_back("VersionUp"); }
    void ShowDeviceChangeComplete() override { shown.emplace_back("DeviceChange"); }

    std::vector<std::string> shown;
    // Closes the latest error dialog.
    std::function<void()> close;
};

class ProtocolTest : public SchedulerTest {
protected:
    ProtocolTest() { ForgetTheSession(); }
    ~ProtocolTest() override { ForgetTheSession(); }

    // What a relaunch loses.
    static void ForgetTheSession() {
        using namespace Zd::Common::AppParmanentData;
        sessionToken.clear();
        masterVersion = abVersion = 0;
        Zd::API::APIData::Refresh();
    }

    RecordedDialogs& Dialogs() const { return static_cast<RecordedDialogs&>(*dialogs_); }
    static bool IsIndicatorUp() { return Zd::Presenter::LoadingIconPresenter::instance().isRequestingRP(); }

    Runtime::Provision<Zd::Config::Settings> settings{
        std::make_unique<Zd::Config::Settings>(Zd::Config::Settings::Load())};

private:
    Runtime::Provision<Platform::Preferences> preferences_;
    Runtime::Provision<Platform::Device> device_;
    Runtime::Provision<Zd::API::APIDialogs> dialogs_{std::make_unique<RecordedDialogs>()};
};

}  // namespace Testing
