#include "UI/Items/AtlasSprites.h"

#include "Common/Assets/AssetBundleLoader.h"
#include "Engine/Assets/Package.h"

namespace Zd::UI {

void LoadSpriteAtlasSprite::Awake() {
    Watch(spriteNameRP.Changes(), [this](const std::string& name) {
        const Sprite sprite = Resources::BuiltIn().FindSprite(spriteAtlas_ + "/" + name);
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
    if (path == path_) onLoaded.OnNext(sprite);
}

REGISTER_COMPONENT(LoadSpriteAtlasSprite);

}  // namespace Zd::UI
