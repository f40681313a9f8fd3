#pragma once

// Brings the services up in their fixed order, wires them to one another, and takes them down again.

#include "API/APIDialogs.h"
#include "Service/ServiceBase.h"

namespace Zd::Service {

class ServiceInitializer : public ServiceBase<ServiceInitializer> {
public:
    static constexpr auto objectName = "ServiceInitializer__";

    // The whole start order has completed.
    static bool isRunning() { return instance && instance->started_; }

    // Also ends a start that is still waiting.
    static void ShutDown();

    // For the boot scenes: empties the data store, ends the tasks of the game so far, and ends when the services run.
    static Routine Restart();

private:
    void Awake() override;
    Routine StartInOrder();
    void StartAudio();
    void StartDialogs();
    void StartIndicators();
    void StartScenes();

    bool started_ = false;
    RoutineHandle starting_;
    std::unique_ptr<Provision<APIDialogs>> apiDialogs_;
};

}  // namespace Zd::Service
