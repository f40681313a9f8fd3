#pragma once

#include "Platform/Device.h"
#include "Runtime/Provided.h"

namespace Zd::Service::Manager::Network {

// Whether the device says that it is online.
inline bool IsEnable() {
    return Runtime::Provided<Platform::Device>().isNetworkReachable;
}

}  // namespace Zd::Service::Manager::Network
