#pragma once

// The recycling list that screens use. It hands every pairing of an item number and a view to the list setups on its
// object.

#include "Common/Prelude.h"
#include "Engine/Widgets/RecycleList.h"

namespace Zd::UI {

class IRecycleScrollSetup {
public:
    virtual void OnUpdateItem(int itemCount, const Ref<Object>& view) = 0;
    // After all views have been reported: at the list's start, and at the end of each Reload.
    virtual void OnPostSetupItems() = 0;

protected:
    ~IRecycleScrollSetup() = default;
};

class RecycleScrollView : public RecycleList {
public:
    // Refills the views where they are. Before the list has started there are none; they are filled when it does.
    void Reload();

    // Scrolls back to the top over that many seconds.
    Routine PostionReset(float resetTimer);

    bool isInitializeDefault = false;

private:
    void Awake() override;
    void Start() override;
    void FinishSetup();
    std::vector<IRecycleScrollSetup*> Setups() const;
};

}  // namespace Zd::UI
