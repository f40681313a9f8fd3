#pragma once

// Lays a sheet over the screen that takes every touch. It keeps no count: the last call wins.

#include "Service/ServiceBase.h"

namespace Zd::Service {

class OperationBlockerService : public ServiceBase<OperationBlockerService> {
public:
    static constexpr auto objectName = "OperationBlockerService__";

    static void OperationBlock(bool block);
    static bool isRunning() { return instance && instance->blocker_->IsActiveSelf(); }

private:
    void Awake() override;

    Ref<Object> blocker_;
};

}  // namespace Zd::Service
