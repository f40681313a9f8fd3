#pragma once

// Shows one of several pages, and lights its tab. Its template is TabBar;
// bind.pages names a page for each tab, in order.

#include "UI/Buttons/ButtonImageOnOff.h"

namespace Zd::UI {

class TabPages : public Component {
public:
    void View(int index) const;

    // The index of a tab that has been tapped. Unless the layout says switches="false", its page is shown first.
    Subject<int> onTap;

private:
    void Configure(const LayoutNode& node) override { node.Read("switches", switches_); }
    void Awake() override;

    BoundList<Object> pages{this, "pages"};
    std::vector<Ref<ButtonImageOnOff>> tabs_;
    bool switches_ = true;
};

}  // namespace Zd::UI
