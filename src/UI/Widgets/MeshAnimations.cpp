// Moving pictures on the 3D renderer of their object.

#include <glm/common.hpp>

#include "Common/Prelude.h"
#include "Engine/Graphics/Renderer.h"

namespace Zd::UI {
namespace {

// Scrolls the texture, in its widths a second. The offset follows the game's time, so all of one speed are in step.
class TextureSlide : public Component {
    void Configure(const LayoutNode& node) override {
        node.Read("slideX", slide_.x);
        node.Read("slideY", slide_.y);
    }

    void Start() override {
        const Ref<Renderer> renderer = FindComponent<Renderer>();
        if (renderer) EveryFrame([this, renderer] { renderer->textureOffset = glm::fract(slide_ * Time::Now()); });
    }

    glm::dvec2 slide_{0, -0.75};
};

// Turns to the next texture at each interval, beginning with the second.
class MobAnimation : public Component {
    void Configure(const LayoutNode& node) override {
        node.Read("mobTextures", mobTextures_);
        node.Read("interval", interval_);
    }

    void Awake() override {
        if (!mobTextures_.empty()) EveryFrame([this] { Advance(); });
    }

    void Advance() {
        elapsed_ += Time::Delta();
        if (elapsed_ < interval_) return;
        elapsed_ = 0;
        shown_ = (shown_ + 1) % mobTextures_.size();
        GetComponent<Renderer>()->SetSprite(mobTextures_[shown_]);
    }

    std::vector<Sprite> mobTextures_;
    float interval_ = 0.5F;
    float elapsed_ = 0;
    std::size_t shown_ = 0;
};

REGISTER_COMPONENT(TextureSlide);
REGISTER_COMPONENT(MobAnimation);

}  // namespace
}  // namespace Zd::UI
