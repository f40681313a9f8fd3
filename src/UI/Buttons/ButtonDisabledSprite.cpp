// Gives a button another skin while it cannot be used, since a tint only muddies a coloured one.

#include "Engine/Graphics/Image.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::UI {
namespace {

class ButtonDisabledSprite : public Component {
    void Configure(const LayoutNode& node) override { disabled_ = node.Require<Sprite>("sprite"); }

    void Awake() override {
        Watch(GetObject()->GetComponent<ButtonOnClick>()->bInteractable, [this](bool usable) { Show(usable); });
    }

    // A skin that code has set meanwhile is kept.
    void Show(bool usable) {
        const Ref<Image> image = GetObject()->GetComponent<Image>();
        if (image->GetSprite() != disabled_) own_ = image->GetSprite();
        if (own_) image->SetSprite(usable ? own_ : disabled_);
    }

    Sprite disabled_;
    Sprite own_;
};

REGISTER_COMPONENT(ButtonDisabledSprite);

}  // namespace
}  // namespace Zd::UI
