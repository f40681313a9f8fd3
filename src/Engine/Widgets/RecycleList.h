#pragma once

// The content of a ScrollView that shows any number of equal items with a handful of views. Its first child is the
// prototype; the copies that leave the window at one end come back at the other with a new item number.

#include <deque>

#include "Engine/Widgets/ScrollView.h"

namespace Engine {

class RecycleList : public Component {
public:
    struct Item {
        int number;
        Ref<Object> view;
    };

    // The prototype's length along the list, with its margins.
    float ItemLength() const;
    // Makes the list that many items long.
    void SetLengthInItems(float items);

    // Reports every view again, the first one first.
    void ReportAll();
    Ref<ScrollView> GetScrollView() const;

    // Each pairing of an item number with a view. Numbers run on past the last item: those views are to be hidden.
    Subject<Item> onItemChange;

protected:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    // Builds the views and reports them.
    void Start() override;

private:
    void Follow();
    void AddViews();
    void Recycle(int first);
    void Assign(int number, const Ref<Object>& view);

    Ref<Object> prototype_;
    Ref<ScrollView> scrollView_;
    std::deque<Ref<Object>> views_;
    int first_ = 0;
};

}  // namespace Engine
