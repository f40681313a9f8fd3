/*
 * Adds the slash that url() leaves off, and asks anew at each call, so a changed server address
 * takes effect.
 */
#include "Config/Constants.h"

#include "Common/URL.h"

namespace Zd::Config {

std::string API::URL() {
    return Common::URL::url() + "/";
}

}  // namespace Zd::Config
