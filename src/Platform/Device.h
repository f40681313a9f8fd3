#pragma once

// What the device says about itself: plain values, as a provided service.

#include <string>

namespace Platform {

struct Device {
    std::string uniqueIdentifier;
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string operatingSystemFamily;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;

    // Whoever opens the window and the sound device fills these in. The sizes are the least that OpenGL ES 3.0 grants.
    std::string graphicsName;
    std::string graphicsVendor;
    std::string graphicsVersion;
    int maxTextureSize = 2048;
    int maxCubemapSize = 2048;
    int renderTargetCount = 4;
    bool hasAudio = false;

    // The game server may be on this machine, so a desktop counts as online; tests switch this off.
    bool isNetworkReachable = true;

    // This machine's values.
    static Device Detect();
};

}  // namespace Platform
