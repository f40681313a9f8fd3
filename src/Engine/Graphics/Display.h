#pragma once

// What game code can ask of whatever draws it. A game that runs without a window is provided with none.

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Picture.h"

namespace Engine {

class Display {
public:
    virtual ~Display() = default;

    virtual void Preload(const Sprite& sprite) = 0;
    // Lets go of all pictures, so that those of the next scene come to lie together and take few draw calls.
    virtual void DropPictures() = 0;
    // The whole window, as the scene is now.
    virtual Picture Capture() = 0;
};

// Has a large picture decoded in the background, so that its first appearance costs no frame. Layouts do this for the
// sprites that they name.
void PreloadSprite(const Sprite& sprite);

// Without a display the picture is one black pixel.
std::string CaptureScreenPng();

}  // namespace Engine
