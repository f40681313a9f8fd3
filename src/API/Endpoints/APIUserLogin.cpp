/*
 * Fills in a login request from the provided device and the stored push token as soon as it is
 * constructed. Fields not set here keep the defaults of the header, and the login token is left to
 * the caller.
 */
#include "API/Endpoints/APIUserLogin.h"

#include "API/Request/EndpointRegistry.h"
#include "Common/AppParmanentData.h"
#include "Platform/Device.h"
#include "Runtime/Provided.h"

namespace Zd::API {

// Nothing refers to this object; it is there for what its construction does at program start.
const RegisterEndpoints<APIUserLogin> registered;

APIUserLogin::APIUserLogin() {
    const auto& device = Runtime::Provided<Platform::Device>();
    deviceUid = device.uniqueIdentifier;
    // One push token fills both this field and the next.
    deviceToken = Common::AppParmanentData::pushToken;
    firebaseToken = Common::AppParmanentData::pushToken;
    deviceModel = device.model;
    deviceName = device.name;
    deviceOsVersion = device.operatingSystem;
    deviceOsFamily = device.operatingSystemFamily;
    deviceSystemMemory = device.memoryMegabytes;
    deviceGraphicsDeviceName = device.graphicsName;
    deviceGraphicsVendor = device.graphicsVendor;
    deviceGraphicsVersion = device.graphicsVersion;
    deviceProcessorCount = device.processorCount;
    deviceProcessorFrequency = device.processorMegahertz;
    deviceProcessorType = device.processorType;
    deviceMaxCubemapSize = device.maxCubemapSize;
    deviceMaxTextureSize = device.maxTextureSize;
    deviceSupportedRenderTargetCount = device.renderTargetCount;
    // The field is text, so the flag is converted.
    deviceSupportsAudio = Runtime::ToString(device.hasAudio);
}

}  // namespace Zd::API
