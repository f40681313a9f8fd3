/*
 * Animates one part of a dialog. Awake leaves it small, transparent and without input; the opening
 * tween brings it to full size, and input starts only when that tween completes.
 */
#include "Service/Modal/ModalPanel.h"

#include "Engine/Tween/Tweens.h"

namespace Zd::Service {
namespace {

constexpr float scaleOpen = 0.7F;
constexpr float seconds = 0.1F;

}  // namespace

REGISTER_COMPONENT(ModalPanel);

void ModalPanel::Awake() {
    GetTransform().SetLocalScale(scaleOpen);
    group_ = GetObject()->GetOrAddComponent<CanvasGroup>();
    group_->interactable = false;
    group_->alpha = 0;
}

Task<> ModalPanel::PanelEnableTween() {
    opening_ = Tweens::Sequence(this)
                   .Append(Tweens::Scale(this, 1, seconds))
                   .Join(Tweens::Fade(group_, 1, seconds))
                   .SetUnscaled()
                   .OnComplete([this] { group_->interactable = true; });
    return opening_.Completed();
}

Task<> ModalPanel::PanelDisableTween() {
    // Killed first, or the end of an unfinished opening would allow input again during the
    // fade-out.
    opening_.Kill();
    group_->interactable = false;
    return Tweens::Fade(group_, 0, seconds).SetUnscaled().Completed();
}

}  // namespace Zd::Service
