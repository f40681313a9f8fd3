/*
 * Keeps just enough copies of the prototype to cover the window and renumbers them as the list
 * scrolls. A scroll leads through Follow() to Recycle(), which reorders the views and calls
 * Assign() for those that need a new number. Throughout, views_[i] stands for item first_ + i.
 * Start() must have run before views appear, as it sets the prototype and the scroll view that the
 * other steps use.
 */
#include "Engine/Widgets/RecycleList.h"

#include "Engine/Layout/Instantiate.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"
#include "Engine/Widgets/LayoutItem.h"
#include "Engine/Widgets/LayoutPass.h"

namespace Engine {

REGISTER_COMPONENT(RecycleList);

void RecycleList::Configure(const LayoutNode& node) {
    if (node.children.empty()) node.Fail("a list needs a child as the prototype of its items.");
    // It is as wide as its window unless the layout says otherwise; its length is set by code.
    Transform& transform = GetTransform();
    if (!node.Find("size")) {
        const Vector4 margin = transform.margin;
        transform.SetAnchors(Vector2(0), Vector2(1));
        // Stretched from anchor 0 to 1, the list would match the window exactly; the negative
        // delta takes its margins off.
        transform.SetSizeDelta({-margin[0] - margin[2], -margin[1] - margin[3]});
    }
    transform.autoSize = {false, false};
}

void RecycleList::Awake() {
    At(GetObject()->Children(), 0)->SetActive(false);
    // Runs idle until Start() has set prototype_.
    AfterEveryFrame([this] { AddViews(); });
}

void RecycleList::Start() {
    const Ref<Object> prototype = At(GetObject()->Children(), 0).get();
    const int axis = GetScrollView()->Axis();
    // Scroll offsets are divided by the item length, so it has to be fixed and above zero.
    if (prototype->transform.autoSize[axis] || LayoutItem(*prototype, axis).Fills() || ItemLength() <= 0) {
        throw LayoutError(prototype->Path() + " needs a number as its size along the list.");
    }
    prototype_ = prototype;
    scrollView_ = GetScrollView();
    // The window needs its final size before AddViews() can count how many views cover it.
    LayoutPass::Run();
    AddViews();
    Watch(scrollView_->onScroll, [this] { Follow(); });
    Follow();
}

Ref<ScrollView> RecycleList::GetScrollView() const {
    return GetObject()->Parent()->GetComponent<ScrollView>();
}

float RecycleList::ItemLength() const {
    return LayoutItem(*At(GetObject()->Children(), 0), GetScrollView()->Axis()).Outer();
}

void RecycleList::SetLengthInItems(float items) {
    LayoutItem(*GetObject(), GetScrollView()->Axis()).Resize(ItemLength() * items);
    // The scroll range depends on the new length.
    GetScrollView()->Refresh();
}

void RecycleList::ReportAll() {
    for (int i = 0; i < std::ssize(views_); ++i) onItemChange.OnNext({first_ + i, views_[i]});
}

void RecycleList::Follow() {
    // An offset of 250 with items of 100 gives item 2. Pulled beyond the start, the offset is
    // negative and the first item stays 0.
    Recycle(std::max(0, static_cast<int>(scrollView_->Offset() / ItemLength())));
}

// Enough to cover the window at any offset; more follow if the window grows.
void RecycleList::AddViews() {
    if (!prototype_) return;
    const float window = scrollView_->GetTransform().Size()[scrollView_->Axis()];
    // The extra one covers the item cut off at the other edge: a window of 450 with items of 100
    // needs 5 + 1 views.
    const int needed = static_cast<int>(std::ceil(window / ItemLength())) + 1;
    while (std::ssize(views_) < needed) {
        const int number = first_ + static_cast<int>(views_.size());
        Assign(number, views_.emplace_back(Instantiate(prototype_, GetObject())));
    }
}

void RecycleList::Recycle(int first) {
    const int count = static_cast<int>(views_.size());
    const int before = std::exchange(first_, first);
    if (first == before) return;
    if (std::abs(first - before) < count)
        std::ranges::rotate(views_, views_.begin() + (first - before + count) % count);
    for (int number = first; number < first + count; ++number) {
        if (number < before || number >= before + count) Assign(number, views_[number - first]);
    }
}

void RecycleList::Assign(int number, const Ref<Object>& view) {
    const int axis = scrollView_->Axis();
    Transform& transform = view->transform;
    Vector2 min = transform.AnchorMin(), max = transform.AnchorMax();
    // Both anchors sit at the list's start, so that a view keeps its distance from there when the
    // list changes its length.
    min[axis] = max[axis] = axis == vertical ? 1 : 0;
    transform.SetAnchors(min, max);
    const Span slot{ItemLength() * static_cast<float>(number), ItemLength()};
    LayoutItem(*view, axis).Place(slot, transform.Size()[axis], 0);
    onItemChange.OnNext({number, view});
}

}  // namespace Engine
