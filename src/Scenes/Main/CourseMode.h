#pragma once

namespace Zd::Scenes::Main {

// Which of the two worlds a switch leads to, or an object was placed in.
enum class CourseMode { ToNormal, ToFire };

}  // namespace Zd::Scenes::Main
