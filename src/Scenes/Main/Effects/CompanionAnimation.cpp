/*
 * Shows a figure by filling a flip-book, which the callback set in Awake steps on each frame.
 */
#include "Scenes/Main/Effects/CompanionAnimation.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(CompanionAnimation);

void CompanionAnimation::Awake() {
    EveryFrame([this] {
        // An emptied book reports no step, so the sprite keeps its last picture.
        if (book_.Step(Time::Delta())) character_->SetSprite(book_.Picture());
    });
}

void CompanionAnimation::InitCompanionAnimation() {
    FinishAnimation();
    character_->SetActive(false);
    shadow_->SetActive(false);
    cloud_->SetActive(false);
}

void CompanionAnimation::SetTextureInfo(std::vector<Sprite> textures, float waitTime, float angleX, bool fireMode) {
    companionTextures_ = std::move(textures);
    // The book keeps just a span, so it is built from the member; the parameter has been moved
    // from and ends with this call.
    book_ = FlipBook(companionTextures_, waitTime, true);
    character_->SetSprite(book_.Picture());
    character_->GetTransform().SetLocalRotation({angleX, 0, 0});
    character_->SetActive(true);
    shadow_->SetActive(true);
    cloud_->SetActive(fireMode);
}

}  // namespace Zd::Scenes::Main
