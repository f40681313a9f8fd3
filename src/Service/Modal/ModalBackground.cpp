#include "Service/Modal/ModalBackground.h"

#include "Engine/Tween/Tweens.h"

namespace Zd::Service {

REGISTER_COMPONENT(ModalBackground);

void ModalBackground::Awake() {
    cg->alpha = 0;
    bg->SetActive(false);
}

// A dialog that opens during the fade-out ends it, or its end would switch that dialog's camera off.
void ModalBackground::Background(bool show) {
    fade_.Kill();
    if (show) {
        bg->SetActive(true);
        fade_ = Tweens::Fade(cg, 1, 0.1F).SetUnscaled();
    } else if (bg->IsActiveSelf()) {
        fade_ = Tweens::Fade(cg, 0, 0.2F).SetUnscaled().OnComplete([this] { Hide(); });
    } else {
        Hide();
    }
}

void ModalBackground::Hide() {
    bg->SetActive(false);
    onDisableComplete.OnNext();
}

}  // namespace Zd::Service
