#pragma once

// Something that pops out of the runner. Its slots are used in turn, and each is hidden when its animation has ended.

#include "Common/Prelude.h"
#include "Engine/Animation/Animator.h"

namespace Zd::Scenes::Main {

class PopDisplay : public Component {
protected:
    // Returns the slot that plays.
    Ref<Object> Pop(std::string_view state);
    void HideAll() const;
    void Start() override;

private:
    BoundList<Animator> animObjects{this, "slot"};
    int currentAnimator_ = 0;
};

}  // namespace Zd::Scenes::Main
