#include "Platform/Device.h"

#include <unistd.h>

#include <array>

#include <gtest/gtest.h>

namespace Platform {
namespace {

// What the device tells the game server and the client reports never gives away the machine's own name.
TEST(DeviceTest, NoDetailIsTheMachinesName) {
    std::array<char, 256> host{};
    ASSERT_EQ(::gethostname(host.data(), host.size() - 1), 0);
    const Device device = Device::Detect();
    for (const std::string& detail : {device.uniqueIdentifier, device.model, device.name, device.operatingSystem,
                                      device.operatingSystemFamily, device.processorType}) {
        EXPECT_NE(detail, host.data());
    }
    EXPECT_FALSE(device.name.empty());
}

}  // namespace
}  // namespace Platform
