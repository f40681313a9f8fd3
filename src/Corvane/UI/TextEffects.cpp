// Effects on the Text of their object.

#include <numbers>

#include "Engine/Engine.h"
#include "Engine/Graphics/Text.h"

namespace Corvane::UI::Text {
namespace {

using namespace Engine;

// Gives each corner of every character its own colour.
class Gradation : public Component {
    void Configure(const LayoutNode& node) override {
        // The corners run counter-clockwise from the left bottom, in the order that cornerColors
        // takes them.
        corners_ = {node.Get("leftBottom", Color::Hex(0xFFEB04)), node.Get("rightBottom", Color::Hex(0xFFFFFF)),
                    node.Get("rightTop", Color::Hex(0x00FFFF)), node.Get("leftTop", Color::Hex(0xFF00FF))};
    }

    void OnEnable() override { GetComponent<Engine::Text>()->cornerColors = corners_; }
    void OnDisable() override { GetComponent<Engine::Text>()->cornerColors.clear(); }

    std::vector<Color> corners_;
};

// An outline of shifted copies. Each of `quality` directions shifts all that is there already, and so doubles it.
class OutlineHQ : public Component {
    // The work grows as a power of two: quality n makes 2^n - 1 copies, so the default 5 gives 31
    // and this cap gives 255.
    static constexpr int kMaxQuality = 8;

    void Configure(const LayoutNode& node) override {
        node.Read("effectColor", effectColor_);
        node.Read("effectDistance", effectDistance_);
        // Only the upper end is bounded. Zero or less is kept, and then the loop in Copies does
        // not run and the outline has no copies.
        quality_ = std::min(node.Get("quality", quality_), kMaxQuality);
    }

    void OnEnable() override {
        const auto text = GetComponent<Engine::Text>();
        text->outlineColor = effectColor_;
        text->outlineCopies = Copies();
    }

    void OnDisable() override { GetComponent<Engine::Text>()->outlineCopies.clear(); }

    std::vector<Vector2> Copies() const {
        std::vector<Vector2> copies;
        for (int i = 0; i < quality_; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(quality_);
            // The distance scales x and y separately, so unequal values stretch the circle into an
            // ellipse and a negative one mirrors it.
            const Vector2 shift = Vector2(std::cos(angle), std::sin(angle)) * effectDistance_;
            // Goes over a snapshot, because push_back on the vector being walked would invalidate
            // its iterators. With quality 2 and shifts A and B the list grows from A to A, A+B, B.
            for (const Vector2 earlier : std::vector(copies)) copies.push_back(earlier + shift);
            copies.push_back(shift);
        }
        return copies;
    }

    Color effectColor_ = Color::Hex(0, 0.5F);
    Vector2 effectDistance_{1, -1};
    int quality_ = 5;
};

REGISTER_COMPONENT(Gradation);
REGISTER_COMPONENT(OutlineHQ);

}  // namespace
}  // namespace Corvane::UI::Text
