#include "UI/Widgets/SpriteSwitcherBase.h"

namespace Zd::UI {

// The number is followed last, so that one set while the object was still inactive finds its sprite.
void SpriteSwitcherBase::Awake() {
    GetComponent<Image>()->SetEnabled(false);
    OnAwake();
    Watch(switchNo, [this](int number) {
        if (number > 0) SetSprite(number);
    });
}

void SpriteSwitcherBase::SetSprite(int index) const {
    const int position = SpriteIndex(index);
    if (position < 0 || position >= std::ssize(sprites_)) return;
    const Ref<Image> image = GetComponent<Image>();
    image->SetSprite(sprites_[position]);
    image->SetNativeSize();
    image->SetEnabled(true);
}

}  // namespace Zd::UI
