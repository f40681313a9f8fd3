#pragma once

// The sheet that dims the screen behind dialogs.

#include "Common/Prelude.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Tween/Tween.h"

namespace Zd::Service {

class ModalBackground : public Component {
public:
    void Background(bool show);

    // It has faded out.
    Subject<> onDisableComplete;

private:
    void Awake() override;
    void Hide();

    Bound<Object> bg{this, "bg"};
    Bound<CanvasGroup> cg{this, "bg"};
    Tween fade_;
};

}  // namespace Zd::Service
