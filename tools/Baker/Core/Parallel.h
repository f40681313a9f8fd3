// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Baker {

// Calls `work` with every number below `count`, and returns the messages of the calls that threw, in that order.
std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace Baker
