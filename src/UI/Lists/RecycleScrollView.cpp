/*
 * Connects the recycling list with the setups on its object. Each pairing of an item and a view
 * goes to every setup, and FinishSetup follows once the views have been reported. It also raises
 * isInitializeDefault, the flag ScrollToProgress waits for.
 */
#include "UI/Lists/RecycleScrollView.h"

namespace Zd::UI {

REGISTER_COMPONENT(RecycleScrollView);

void RecycleScrollView::Awake() {
    RecycleList::Awake();
    // Watching begins in Awake so that the pairings reported at the list's start reach the setups.
    Watch(onItemChange, [this](const Item& item) {
        for (IRecycleScrollSetup* setup : Setups()) setup->OnUpdateItem(item.number, item.view);
    });
}

void RecycleScrollView::Start() {
    RecycleList::Start();
    FinishSetup();
}

void RecycleScrollView::Reload() {
    if (!HasStarted()) return;
    ReportAll();
    FinishSetup();
}

Routine RecycleScrollView::PostionReset(float resetTimer) {
    const Ref<ScrollView> scroll = GetScrollView();
    for (float timer = 0; timer < resetTimer && scroll;) {
        timer += Time::Delta();
        // Each step starts from the current offset, not the first one, so the list closes in
        // faster than at an even pace. The loop also ends if the scroll view is gone.
        scroll->SetOffset(Lerp(scroll->Offset(), 0.0F, timer / resetTimer));
        co_await NextFrame();
    }
}

void RecycleScrollView::FinishSetup() {
    for (IRecycleScrollSetup* setup : Setups()) setup->OnPostSetupItems();
    isInitializeDefault = true;
}

std::vector<IRecycleScrollSetup*> RecycleScrollView::Setups() const {
    std::vector<IRecycleScrollSetup*> setups;
    // The components are searched on each call, so a setup added later takes part too.
    for (const auto& component : GetObject()->Components()) {
        if (auto* setup = dynamic_cast<IRecycleScrollSetup*>(component.get())) setups.push_back(setup);
    }
    return setups;
}

}  // namespace Zd::UI
