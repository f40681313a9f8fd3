// A device whose files have come to harm.

#include <sys/resource.h>

#include <csignal>

#include "Driver/Journey.h"

namespace Driver {
namespace {

namespace fs = std::filesystem;

// The division rounds down, so 5 bytes become 2 and a file of one byte ends up empty.
void Halve(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

void Truncate(Journey& journey, Words& words) {
    const fs::path path = journey.DataFolder() / words.Take();
    if (!fs::is_directory(path)) return Halve(path);
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) Halve(entry.path());
    }
}

void SetDisk(Journey&, Words& words) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Anything but `free` counts as full. Only the soft limit moves, so a later `free` can raise
    // it to the hard limit again.
    limit.rlim_cur = words.TakeIf("full") || !words.TakeIf("free") ? 0 : limit.rlim_max;
    // By default this signal ends the process at the first write past the limit; ignored, the
    // write fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

const Command truncate("truncate", "PATH", "Cuts a file of the data folder, or all under a folder, in half.", Truncate);
const Command disk("disk", "full|free", "Whether files can grow, in this launch.", SetDisk);

}  // namespace
}  // namespace Driver
