#pragma once

// A window on its first child, the content, which is dragged or wheeled along one axis. A child named "scrollBar" shows
// the position with its own first child. Disabled, it still clips but does not move.

#include "Engine/Input/PointerHandler.h"
#include "Engine/Widgets/ScrollMotion.h"

namespace Engine {

class ScrollView : public PointerHandler {
public:
    Ref<Object> Content() const;
    // 0 for horizontal, 1 for vertical.
    int Axis() const { return axis_; }

    // How far the content has moved from its top or left end.
    float Offset() const { return motion_.Offset(); }
    void SetOffset(float offset);
    // The same from 0 at the top or left to 1 at the other end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    // Takes in a change of the content's size now, not in the next frame.
    void Refresh();

    // After each move of the content.
    Subject<> onScroll;

    bool InterceptPress() override;
    bool TakesDrag(const PointerEvent& event) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& /*event*/) override { motion_.LetGo(); }
    bool TakesWheel() const override { return motion_.Range() > 0; }
    void OnWheel(float notches) override;

protected:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void OnDisable() override;

private:
    float Overflow() const;
    void MoveContent();
    void ShowBar() const;

    int axis_ = 1;
    ScrollMotion motion_;
    Ref<Object> bar_;
};

}  // namespace Engine
