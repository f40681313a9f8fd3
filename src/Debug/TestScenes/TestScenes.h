#pragma once

// The scenes that no screen leads to, for `pirorun-debug --scene NAME`: one for each endpoint, and the samples.

#include <string>
#include <vector>

namespace Zd::Debug {

std::vector<std::string> TestSceneNames();

// Starts the services, logs in if there is an identity, and runs the scene.
void OpenTestScene(const std::string& name);

}  // namespace Zd::Debug
