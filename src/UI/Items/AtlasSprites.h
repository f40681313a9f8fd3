#pragma once

// Sprites chosen by name: from a folder of the built-in ones, or from a bundle.

#include "Common/Prelude.h"

namespace Zd::UI {

// Shows the sprite that `spriteNameRP` names in the folder of its attribute "spriteAtlas", or nothing.
class LoadSpriteAtlasSprite : public Component {
public:
    Property<std::string> spriteNameRP;

private:
    void Configure(const LayoutNode& node) override { spriteAtlas_ = node.Require<std::string>("spriteAtlas"); }
    void Awake() override;

    Bound<Image> image{this, "image"};
    std::string spriteAtlas_;
};

class AttachSpriteAtlasBase : public Component {
public:
    void LoadSprite(const std::string& spriteAtlasName, const std::string& spriteName);

    // The sprite last asked for, or an empty one if the bundle has none of that name.
    Subject<Sprite> onLoaded;

protected:
    virtual void OnAwake() {}

private:
    void Awake() final { OnAwake(); }
    void OnDestroy() override { onLoaded.OnCompleted(); }
    Task<> Load(std::string path);

    std::string path_;
};

}  // namespace Zd::UI
