/*
 * Keeps a number within two limits and maps it to and from a fraction along a track. Layout, code
 * and pointer all set it through Allowed, so value_ never holds NaN from a caller or skips the
 * limits. Awake finds the two parts and watches the value, and Show then moves their anchors.
 */
#include "Engine/Widgets/Slider.h"

#include "Engine/Input/HitTest.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {
namespace {

void Span(Transform& transform, float from, float to) {
    transform.SetAnchors({from, transform.AnchorMin().y}, {to, transform.AnchorMax().y});
}

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::Configure(const LayoutNode& node) {
    Control::Configure(node);
    node.Read("min", min_);
    node.Read("max", max_);
    node.Read("wholeNumbers", wholeNumbers_);
    node.Read("readOnly", readOnly_);
    // Comes last because Allowed uses the limits and wholeNumbers_ read above.
    value_ = Allowed(node.Get("value", min_));
}

void Slider::Awake() {
    Control::Awake();
    fill_ = GetObject()->Find("fill");
    handle_ = GetObject()->Find("handle");
    Watch(value, [this] { Show(); });
}

void Slider::SetValue(float newValue) {
    value_ = Allowed(newValue);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value);
    // The fraction can change with the limits while the value stays the same.
    Show();
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value - min_) / (max_ - min_) : 0;
}

bool Slider::TakesDrag(const PointerEvent& event) const {
    // A mostly vertical drag is refused: a travel of (6, 4) is taken, (3, 8) is not.
    return !readOnly_ && IsUsable() && std::abs(event.Travel().x) >= std::abs(event.Travel().y);
}

// A fraction of nothing, 0 / 0, counts as the minimum.
float Slider::Allowed(float wanted) const {
    if (std::isnan(wanted)) return min_;
    return std::max(min_, std::min(wholeNumbers_ ? std::round(wanted) : wanted, max_));
}

void Slider::MoveTo(Vector2 pointer) {
    const Object& track = *(handle_ ? handle_->Parent() : GetObject());
    const Rect rect = track.transform.LocalRect();
    // With a track from -100 to 100, a pointer at local x 50 gives 150 / 200 = 0.75.
    SetNormalizedValue((HitTest::ToLocal(track, pointer).x - rect.min.x) / rect.Size().x);
}

void Slider::Show() const {
    const float fraction = NormalizedValue();
    if (handle_) Span(handle_->transform, fraction, fraction);
    if (!fill_) return;
    Span(fill_->transform, 0, fraction);
    fill_->SetActive(fraction > 0);
}

}  // namespace Engine
