#pragma once

// A balance in the home header: that of the item `inventoryId`. It counts up to each new value in turn.

#include <deque>

#include "Common/Prelude.h"

namespace Zd::Scenes::Home {

class HomeUserCounter : public Component {
public:
    void UpdateParam(int param, int beforeParam);
    // From where the count-ups before it end.
    void CountOnTo(int target);

    // The most that it shows.
    int MaxValue() const;

    // While this is set, no further count-up begins.
    bool countupWait = false;

private:
    void Configure(const LayoutNode& node) override { inventoryId_ = node.Require<int>("inventoryId"); }
    Routine CountAll();
    Routine CountTo(int target);

    Bound<Text> text{this, "value"};

    int inventoryId_ = 0;
    int beforeParam_ = 0;
    std::deque<int> paramQueue_;
    RoutineHandle counting_;
};

}  // namespace Zd::Scenes::Home
