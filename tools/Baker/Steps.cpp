#include "Baker/Steps.h"

#include "Baker/Art/SheetStep.h"
#include "Baker/CopyStep.h"
#include "Baker/Courses/CourseStep.h"
#include "Baker/Rigs/RigStep.h"
#include "Baker/Sound/SoundStep.h"

namespace Baker {

// Jobs start in this order, so steps with long jobs come first.
std::vector<Step> AllSteps() {
    return {
        SoundStep(), RigStep(), SheetStep(), CourseStep(), CopyStep(),
    };
}

}  // namespace Baker
