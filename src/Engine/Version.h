#pragma once

// The engine's own version, as the debug screens show it.

namespace Engine {

inline constexpr auto version = "1.0.0";

}  // namespace Engine
