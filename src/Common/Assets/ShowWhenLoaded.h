#pragma once

// Puts downloaded pictures on images: ShowWhenLoaded(icon, AssetManager::LoadUfo(id));

#include "Common/Prelude.h"

namespace Zd::Common {

// Empties the image, and shows the picture when it arrives. Only an image's latest request counts, so a late picture
// never lands on a recycled cell, and none on an image that has been destroyed. `onShown` runs if it is shown.
void ShowWhenLoaded(const Ref<Image>& image, Task<Sprite> picture, Action onShown = {});

// Shows a picture that is at hand, in place of any that is on its way.
void ShowNow(const Ref<Image>& image, Sprite picture);

}  // namespace Zd::Common
