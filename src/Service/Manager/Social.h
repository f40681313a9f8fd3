#pragma once

// Sharing, and its texts: Manager::Social::ShareGameResult(ShareMessage::LevelUp());

#include "Common/Prelude.h"
#include "Service/Social/ShareMessage.h"

namespace Zd::Service::Manager::Social {

// Text only.
void ShareMessage(const std::string& message);
// With a screenshot.
void ShareGameResult(const std::string& message);

// A screenshot did not come about, so nothing was shared.
Stream<> shareFailed();

}  // namespace Zd::Service::Manager::Social
