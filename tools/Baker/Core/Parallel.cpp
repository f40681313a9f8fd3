/*
 * Runs numbered calls on threads that draw the next number from a shared atomic counter, and keeps
 * failures by number so that their order does not depend on timing.
 */
#include "Baker/Core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Baker {

std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::string> failures(count);
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t turn = next++; turn < count; turn = next++) {
            try {
                work(turn);
            } catch (const std::exception& error) {
                failures[turn] = error.what();
            }
        }
    };
    // hardware_concurrency may return 0, hence the floor of one. With a count of 0 no thread is
    // started.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) worker = std::jthread(takeTurns);
    // Destroying a jthread joins it, so all work is done before failures is read.
    workers.clear();
    std::erase(failures, "");
    return failures;
}

}  // namespace Baker
