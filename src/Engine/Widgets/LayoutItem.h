#pragma once

// An object as the layout pass sees it along one axis. Offsets run from the parent's left or top edge.

#include "Engine/Widgets/LayoutElement.h"

namespace Engine {

inline constexpr int horizontal = 0;
inline constexpr int vertical = 1;

struct Span {
    float start = 0;
    float length = 0;
};

class LayoutItem {
public:
    LayoutItem(Object& object, int axis);

    // The children that are active and not ignored.
    static std::vector<LayoutItem> Under(const Object& parent, int axis);

    bool IsIgnored() const { return element_ && element_->IsIgnored(); }
    bool IsAuto() const { return object_->transform.autoSize[axis_]; }
    bool Fills() const;
    // Its share of the spare room along a row or column.
    float Weight() const;

    // Its own length if it has one, or else that of its content; and the same with its margins.
    float Length() const;
    float Outer() const { return Length() + Margins(); }
    float Margins() const;
    float Limit(float length) const;

    void Resize(float length) const;
    // Gives it that length and puts it in the slot, `alignment` of the way from the start to the end.
    void Place(Span slot, float length, float alignment) const;
    // The same for a slot that it may fill. An anchor at a side overrides the alignment.
    void Fit(Span slot, float alignment) const;

private:
    float Content() const;

    Object* object_;
    const LayoutElement* element_;
    int axis_;
};

}  // namespace Engine
