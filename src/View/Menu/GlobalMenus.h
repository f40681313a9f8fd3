#pragma once

// The two menus that live outside every scene and follow the scene switches: the navigation bar under the home screen,
// and the header over the feature scenes.

namespace Zd::View::GlobalMenus {

// Both start hidden. They need the scene service.
void StartUp();
void ShutDown();

}  // namespace Zd::View::GlobalMenus
