#pragma once

// The base addresses, from the settings.

#include "Config/Settings.h"
#include "Runtime/Provided.h"

namespace Zd::Common::URL {

// The game server, without a trailing "/".
inline std::string url() {
    return Runtime::Provided<Config::Settings>().ServerUrl();
}

inline std::string assetbundleURL() {
    return url() + "/static/ab";
}

inline std::string appStore() {
    return Runtime::Provided<Config::Settings>().appStoreUrl;
}

}  // namespace Zd::Common::URL
