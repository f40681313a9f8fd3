#pragma once

// An object's own say in the layout pass.

#include <limits>

#include "Engine/Core/Component.h"

namespace Engine {

class LayoutElement : public Component {
public:
    // The limits hold for automatic sizes and for what a group hands out.
    Vector2 MinSize() const { return min_; }
    Vector2 MaxSize() const { return max_; }
    void SetMinHeight(float height);
    void SetMaxHeight(float height);

    // Its share of the room that is left along a row or column; 0 for none.
    float Grow() const { return grow_; }
    // It places itself as if its parent were no group, and does not count towards the parent's size.
    bool IsIgnored() const { return ignore_; }

protected:
    void Configure(const LayoutNode& node) override;

private:
    Vector2 min_{0};
    Vector2 max_{std::numeric_limits<float>::infinity()};
    float grow_ = 0;
    bool ignore_ = false;
};

}  // namespace Engine
