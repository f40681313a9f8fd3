/*
 * Passes requests on to the display if one is provided, and otherwise does without it.
 */
#include "Engine/Graphics/Display.h"

#include "Runtime/Provided.h"

namespace Engine {

using namespace Runtime;

void PreloadSprite(const Sprite& sprite) {
    if (sprite && IsProvided<Display>()) Provided<Display>().Preload(sprite);
}

std::string CaptureScreenPng() {
    return (IsProvided<Display>() ? Provided<Display>().Capture() : Picture({1, 1}, {0, 0, 0, 255})).EncodePng();
}

}  // namespace Engine
