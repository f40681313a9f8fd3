/*
 * Packs the version text into one number that compares in version order, as long as each part
 * stays below 100.
 */
#include "Common/AppParmanentData.h"

#include "Config/Constants.h"
#include "Runtime/Strings.h"

namespace Zd::Common {

int AppParmanentData::appVersion() {
    std::vector<std::string> parts = Runtime::Split(Config::Constants::version, ".");
    // Exactly three parts, so "1.6" gives 10600 just as "1.6.0" does, and a fourth part is
    // dropped.
    parts.resize(3);
    int number = 0;
    for (const std::string& part : parts) number = number * 100 + Runtime::TryParseInt(part).value_or(0);
    return number;
}

}  // namespace Zd::Common
