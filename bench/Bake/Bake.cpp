#include "bench/Bake/Bake.h"

#include <unistd.h>

#include "Runtime/Errors.h"
#include "Support/TemporaryFolder.h"
#include "bench/Programs.h"

namespace Bench {
namespace {

// From the sources that the baker was built for, on all of the machine's cores.
void Bake(const std::filesystem::path& output) {
    if (!Run({Program("pirorun-bake"), "--output", output.string()}, "/dev/null", environ)) {
        throw Runtime::Error("The bake into " + output.string() + " has failed.");
    }
}

}  // namespace

Figures MeasureBake() {
    constexpr int rounds = 5;
    const Testing::TemporaryFolder folder;
    const std::filesystem::path output = folder / "assets";
    const double full = Milliseconds([&] { Bake(output); });
    std::vector<double> again(rounds);
    for (double& milliseconds : again) milliseconds = Milliseconds([&] { Bake(output); });
    return {{"bake_full_seconds", full / 1000}, {"bake_unchanged_seconds", Percentile(again, 50) / 1000}};
}

}  // namespace Bench
