#pragma once

// Each endpoint has a test scene, which sends it once with its default values.

#include <memory>

#include "API/Request/APIBase.h"

namespace Zd::Debug {

// "TestApiGachaPull" for "gacha_pull".
std::vector<std::string> ApiTestSceneNames();

// What that scene sends, or null if it is no endpoint's scene.
std::unique_ptr<API::APIBase> MakeTestRequest(std::string_view scene);

}  // namespace Zd::Debug
