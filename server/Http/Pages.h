#pragma once

// The web pages and the bundles, from the assets folder.

#include "server/Data/Catalogue.h"
#include "server/Http/Listener.h"

namespace Server {

// Answers "webview/NAME.do[/ID]" and "static/ab/VERSION/Android/NAME"; anything else is not found.
HttpResponse ServeFile(const std::filesystem::path& assets, const Catalogue& catalogue, const HttpRequest& request);

}  // namespace Server
