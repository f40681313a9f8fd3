/*
 * Times a piece of work, reads the process's memory from Linux's /proc, and reduces samples to a
 * mean or a percentile. Figures is an ordered map, so its entries come out sorted by name.
 */
#pragma once

// The clock, the memory gauge and the statistics that all figures share.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace Bench {

using Figures = std::map<std::string, double>;

constexpr int windowWidth = 540;
constexpr int windowHeight = 960;

// On a clock that all processes share.
inline double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double Milliseconds(Work work) {
    const double start = NowMilliseconds();
    work();
    return NowMilliseconds() - start;
}

inline double StatusMebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line "VmRSS:   2048 kB" gives 2: std::stod skips the blanks and stops before the
        // unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell " + field);
}

// Of this process.
inline double ResidentMebibytes() {
    return StatusMebibytes("VmRSS:");
}

inline double PeakResidentMebibytes() {
    return StatusMebibytes("VmHWM:");
}

inline double Mean(const std::vector<double>& samples) {
    // Without samples this is 0 / 0, which is not a number.
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

inline double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    // The index is rounded down: of 11 samples, 50 picks the sixth smallest, 99 the tenth and 100
    // the largest. An empty list makes `at` throw.
    return samples.at((samples.size() - 1) * percent / 100);
}

}  // namespace Bench
