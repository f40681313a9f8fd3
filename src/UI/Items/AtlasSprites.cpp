/*
 * Puts sprites on images by a path of folder and name. Built-in ones are looked up on the spot,
 * while those from a bundle arrive later through onLoaded, where path_ tells whether the request
 * is still the latest.
 */
#include "UI/Items/AtlasSprites.h"

#include "Common/Assets/AssetBundleLoader.h"
#include "Engine/Assets/Package.h"

namespace Zd::UI {

void LoadSpriteAtlasSprite::Awake() {
    Watch(spriteNameRP.Changes(), [this](const std::string& name) {
        const Sprite sprite = Resources::BuiltIn().FindSprite(spriteAtlas_ + "/" + name);
        // An unknown name hides the image, and the next name that is found shows it again.
        image->SetEnabled(static_cast<bool>(sprite));
        if (!sprite) return;
        image->SetSprite(sprite);
        image->SetNativeSize();
    });
}

void AttachSpriteAtlasBase::LoadSprite(const std::string& spriteAtlasName, const std::string& spriteName) {
    path_ = spriteAtlasName + "/" + spriteName;
    Forget(Load(path_));
}

Task<> AttachSpriteAtlasBase::Load(std::string path) {
    const Sprite sprite = co_await AssetBundleLoader::LoadAssetAsync<Sprite>(path);
    // If "a/1" and then "a/2" are asked for, a late "a/1" no longer equals path_ and is dropped.
    if (path == path_) onLoaded.OnNext(sprite);
}

// Gives the image of its object the sprite "ImageName" of the folder "spriteAtlas", at the sprite's own size.
class SpriteAtlasToImage : public Component {
    void Configure(const LayoutNode& node) override {
        path_ = node.Require<std::string>("spriteAtlas") + "/" + node.Require<std::string>("ImageName");
    }

    // Sets the picture once; path_ is not looked at again.
    void Awake() override {
        GetComponent<Image>()->SetSprite(Resources::GetSprite(path_));
        GetComponent<Image>()->SetNativeSize();
    }

    std::string path_;
};

REGISTER_COMPONENT(LoadSpriteAtlasSprite);
REGISTER_COMPONENT(SpriteAtlasToImage);

}  // namespace Zd::UI
