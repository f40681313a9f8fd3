#pragma once

// The constants that are fixed in the client. Those that differ between installations are in Settings.h.

#include <cstdint>
#include <string>

namespace Zd::Config {

namespace API {
// The server's base address followed by "/".
std::string URL();
inline constexpr std::int64_t TimeoutMilliSeconds = 50000;
}  // namespace API

namespace Constants {
inline constexpr char version[] = "1.6.0";
inline constexpr char defaultNickname[] = "ピボちゃん";
inline constexpr int maxPlaycountDisplay = 999999999;
}  // namespace Constants

namespace System {
inline constexpr int kHighFrameRate = 60;
inline constexpr int kLowFrameRate = 60;
}  // namespace System

}  // namespace Zd::Config
