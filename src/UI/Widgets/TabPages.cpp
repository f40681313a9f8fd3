/*
 * Joins tabs and pages by position: a tap on tab i shows page i, unless switching is off, and then
 * reports i through onTap.
 */
#include "UI/Widgets/TabPages.h"

#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::UI {

REGISTER_COMPONENT(TabPages);

void TabPages::Awake() {
    tabs_ = GetObject()->FindComponentsInChildren<ButtonImageOnOff>();
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        Watch(tabs_[index]->GetComponent<ButtonOnClick>()->onClick, [this, index] {
            if (switches_) View(index);
            onTap.OnNext(index);
        });
    }
}

void TabPages::View(int index) const {
    // The loop counts pages, not tabs, so each page needs a tab at the same index.
    for (int i = 0; i < pages.Count(); ++i) {
        pages[i]->SetActive(i == index);
        const Ref<ButtonImageOnOff>& tab = At(tabs_, i);
        i == index ? tab->UpdateStateOn() : tab->UpdateStateOff();
        tab->UpdateImage();
    }
}

}  // namespace Zd::UI
