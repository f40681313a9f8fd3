// The run's course files, composed from the patterns in assets/courses.
#pragma once

#include "Baker/Core/Step.h"

namespace Baker {

Step CourseStep();

}  // namespace Baker
