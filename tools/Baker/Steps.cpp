#include "Baker/Steps.h"

#include "Baker/Art/SheetStep.h"
#include "Baker/CopyStep.h"

namespace Baker {

// Jobs start in this order, so steps with long jobs come first.
std::vector<Step> AllSteps() {
    return {
        SheetStep(),
        CopyStep(),
    };
}

}  // namespace Baker
