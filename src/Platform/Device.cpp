#include "Platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fmt/format.h>

#include "Runtime/Files.h"
#include "Runtime/Strings.h"

namespace Platform {
namespace {

std::string SystemFile(const char* path) {
    return Runtime::Trim(Runtime::TryReadFile(path).value_or(""));
}

// The value of the first line that reads "key : value".
std::string ValueOf(const std::string& lines, std::string_view key) {
    for (const std::string& line : Runtime::Split(lines, "\n")) {
        if (line.starts_with(key)) return Runtime::Trim(line.substr(line.find(':') + 1));
    }
    return {};
}

}  // namespace

Device Device::Detect() {
    utsname system{};
    ::uname(&system);
    const std::string product = SystemFile("/sys/class/dmi/id/product_name");
    const std::string processor = SystemFile("/proc/cpuinfo");
    // Hashed with our name, because the machine's own id must not leave it.
    const std::string identity = "pirorun " + SystemFile("/etc/machine-id") + system.nodename;
    const std::string model = product.empty() ? fmt::format("{} PC", system.machine) : product;
    return {
        .uniqueIdentifier = fmt::format("{:016x}", std::hash<std::string>()(identity)),
        .model = model,
        // The machine's own name says who owns it, so the device goes by its model.
        .name = model,
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .operatingSystemFamily = system.sysname,
        .processorType = ValueOf(processor, "model name"),
        .processorCount = static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)),
        .processorMegahertz = static_cast<int>(Runtime::TryParseFloat(ValueOf(processor, "cpu MHz")).value_or(0)),
        .memoryMegabytes = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20),
    };
}

}  // namespace Platform
