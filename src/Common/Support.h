#pragma once

// What a player needs in order to ask for help: the id and version as screens print them, and the question form.

#include <cstdint>
#include <string>

namespace Zd::Common::Support {

std::string PlayerIdLine(std::int64_t playerId);
std::string AppVersionLine();

// In the device's browser.
void OpenQuestionForm();

}  // namespace Zd::Common::Support
