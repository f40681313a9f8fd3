/*
 * Reads a table of looks by design code from the layout, and picks from it whenever Show is
 * called.
 */
#include "UI/Widgets/DesignBackground.h"

namespace Zd::UI {

REGISTER_COMPONENT(DesignBackground);

void DesignBackground::Configure(const LayoutNode& node) {
    fallback_ = node.Require<Sprite>("sprite");
    for (const LayoutNode* design : node.Data("design")) {
        // If a code is listed twice, the later sprite replaces the earlier one.
        sprites_[design->Require<std::string>("code")] = design->Require<Sprite>("sprite");
    }
}

void DesignBackground::Show(const std::string& designCode) const {
    // Without a look named "default", an empty code ends at the fallback too.
    const auto found = sprites_.find(designCode.empty() ? "default" : designCode);
    GetComponent<Image>()->SetSprite(found == sprites_.end() ? fallback_ : found->second);
}

}  // namespace Zd::UI
