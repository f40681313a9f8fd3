#pragma once

// A part of a dialog that grows and fades in when the dialog opens, and fades out when it closes.

#include "Common/Prelude.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Tween/Tween.h"

namespace Zd::Service {

class ModalPanel : public Component {
public:
    Task<> PanelEnableTween();
    Task<> PanelDisableTween();

private:
    void Awake() override;

    Ref<CanvasGroup> group_;
    Tween opening_;
};

}  // namespace Zd::Service
