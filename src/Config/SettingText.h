#pragma once

// A constant whose value lies in config/settings.json, such as a unit id. It reads as its text.

#include "Config/Settings.h"
#include "Runtime/Provided.h"

namespace Zd::Config {

struct SettingText {
    const std::string& Get() const { return Runtime::Provided<Settings>().Text(name); }
    operator const std::string&() const { return Get(); }

    const char* name;
};

}  // namespace Zd::Config
