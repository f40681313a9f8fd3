/*
 * Moves its first child behind a clip by the offset that motion_ keeps. Presses, drags and the
 * wheel only change motion_; after every frame it advances, and Refresh() carries the result over
 * to the content and the bar. The range is the part of the content that does not fit, and it is
 * measured again on each refresh, so changes in size are picked up.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Graphics/Clip.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"
#include "Engine/Widgets/LayoutItem.h"

namespace Engine {
namespace {

constexpr float wheelNotch = 120;
// Above this many units a frame, a press is meant to stop the list and not to tap what flies by.
constexpr float flyingSpeed = 4;
constexpr float shortestThumb = 0.08F;

// Hangs the content from the top or the left, whatever its layout says.
void HangFromStart(Transform& content, int axis) {
    Vector2 min = content.AnchorMin(), max = content.AnchorMax(), pivot = content.Pivot();
    // With anchors and pivot on the same edge, the anchored position is simply the distance from
    // the start.
    min[axis] = max[axis] = pivot[axis] = axis == vertical ? 1 : 0;
    content.SetAnchors(min, max);
    content.SetPivot(pivot);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Configure(const LayoutNode& node) {
    axis_ = node.Get("horizontal", false) ? horizontal : vertical;
    if (node.children.empty()) node.Fail("a ScrollView needs a child as its content.");
}

void ScrollView::Awake() {
    for (const auto& child : GetObject()->Children()) {
        if (child->name == "scrollBar") bar_ = child.get();
    }
    GetObject()->GetOrAddComponent<Clip>();
    HangFromStart(Content()->transform, axis_);
    MoveContent();
    ShowBar();
    AfterEveryFrame([this] {
        motion_.Advance();
        Refresh();
    });
}

void ScrollView::OnDisable() {
    // Jumping to its own offset stops the motion and brings a stretched list back within its ends,
    // since no later frame may do so while it is disabled.
    motion_.JumpTo(Offset());
    MoveContent();
    if (bar_) bar_->SetActive(false);
}

Ref<Object> ScrollView::Content() const {
    // Child 0 is the content whatever its name, so a "scrollBar" has to come after it.
    return At(GetObject()->Children(), 0).get();
}

void ScrollView::SetOffset(float offset) {
    // The range comes first because JumpTo() clamps to it; content that has just grown could not
    // be scrolled to its new end otherwise.
    motion_.SetRange(Overflow());
    motion_.JumpTo(offset);
    Refresh();
}

float ScrollView::NormalizedPosition() const {
    return motion_.Range() > 0 ? Clamp01(Offset() / motion_.Range()) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset(position * Overflow());
}

void ScrollView::Refresh() {
    motion_.SetRange(Overflow());
    MoveContent();
    ShowBar();
}

bool ScrollView::InterceptPress() {
    // Read before Stop(), which sets the speed to 0.
    const bool flying = motion_.Speed() > flyingSpeed;
    motion_.Stop();
    return flying;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vector2 travel = glm::abs(event.Travel());
    // Content that fits leaves the drag to others, as does a travel mainly across the axis: (30,
    // 40) is taken by a vertical list and not by a horizontal one.
    return motion_.Range() > 0 && travel[axis_] >= travel[1 - axis_];
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    motion_.Grab();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Object& view = *GetObject();
    const Vector2 travel = HitTest::ToLocal(view, event.position) - HitTest::ToLocal(view, event.pressPosition);
    // Pulling up or to the left moves towards the end, and local y grows upwards, so only x
    // changes its sign.
    motion_.Drag(axis_ == vertical ? travel.y : -travel.x);
}

void ScrollView::OnWheel(float notches) {
    motion_.GlideBy(-notches * wheelNotch);
}

float ScrollView::Overflow() const {
    const float overflow =
        LayoutItem(*Content(), axis_).Margins() + Content()->transform.Size()[axis_] - GetTransform().Size()[axis_];
    // Less than one unit counts as fitting, so that rounding does not make a list scrollable.
    return overflow < 1 ? 0 : overflow;
}

void ScrollView::MoveContent() {
    Transform& content = Content()->transform;
    Vector2 position = content.AnchoredPosition();
    // At offset 0 with a margin of 10, vertical content sits at -10, below the top edge, and
    // horizontal content at 10, right of the left one.
    position[axis_] = (Offset() - content.margin[axis_]) * (axis_ == vertical ? 1.0F : -1.0F);
    // Refresh() comes by every frame; onScroll is to fire only when the content has moved.
    if (position == content.AnchoredPosition()) return;
    content.SetAnchoredPosition(position);
    onScroll.OnNext();
}

void ScrollView::ShowBar() const {
    if (!bar_) return;
    bar_->SetActive(motion_.Range() > 0 && IsEnabled());
    if (!bar_->IsActiveSelf()) return;

    const float view = GetTransform().Size()[axis_];
    // The thumb covers the visible share of the whole: a view of 600 with a range of 1400 gives
    // 0.3. At the start of a vertical list it spans 0.7 to 1, as anchors count from the bottom.
    const float length = std::max(view / (view + motion_.Range()), shortestThumb);
    Vector2 min(0), max(1);
    min[axis_] = (1 - length) * (axis_ == vertical ? 1 - NormalizedPosition() : NormalizedPosition());
    max[axis_] = min[axis_] + length;
    At(bar_->Children(), 0)->transform.SetAnchors(min, max);
}

}  // namespace Engine
