/*
 * Dresses the timeline's images for the result that the playback currently points to. Signals from
 * the timeline refresh the capsules, the prize, the light and the rarity effect, while the
 * playback calls the GachaDisplay methods when a tap cuts ahead. The flag isFixed_ joins the two
 * paths: while it is set, CurrentItemChange and LvAnime do nothing. Initialize must come before
 * any signal, since the current result is read through playback_.
 */
#include "Scenes/GachaDirection/GachaUICtr.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Tween/Tweens.h"
#include "Service/Manager/Scenes.h"

namespace Zd::Scenes {
namespace {

// The number in the name is the rarity index plus one: "capsule" with index 2 gives
// "gacha/capsule_3".
Sprite ArtOf(const char* part, const GachaResultInfo& result) {
    return Resources::GetSprite(Format("gacha/{0}_{1}", part, result.RarityIndex() + 1));
}

// A prize whose picture has not arrived stays wrapped.
Sprite PictureOf(const GachaResultInfo& result) {
    return result.sprite ? result.sprite : Resources::GetSprite("gacha/wrapped");
}

}  // namespace

REGISTER_COMPONENT(GachaUICtr);

void GachaUICtr::Initialize(const GachaPlayback& playback) {
    playback_ = &playback;
    // Other kinds of gacha keep the sprites that the layout gave the machine.
    if (playback.Pull().gachaType != GachaAnimaParametor::GachaType::Premium) return;
    for (const Ref<Image>& part : machineParts) {
        part->SetSprite(Resources::GetSprite("gacha/" + part->GetObject()->name + "_premium"));
    }
}

void GachaUICtr::CapsuleImgChange() {
    fallCapsule->SetSprite(ArtOf("capsule", Current()));
    ShowOtherCapsules(fallMultiCapsules);
    ShowCurrent(false);
}

// Those that are still to be opened; a bundle may have fewer results than there are capsules.
void GachaUICtr::ShowOtherCapsules(const BoundList<Image>& capsules) const {
    const std::vector<GachaResultInfo>& results = Required(playback_).Pull().gachaResults;
    for (int index = 1; index <= capsules.Count(); ++index) {
        // The list leaves out result 0, so image 0 stands for result 1. With ten results and
        // result 3 on show, results 4 to 9 get a capsule and the other images an empty sprite.
        const bool isWaiting = index > playback_->GachaLoopCount() && index < std::ssize(results);
        capsules[index - 1]->SetSprite(isWaiting ? ArtOf("capsule", At(results, index)) : Sprite());
    }
}

void GachaUICtr::CurrentItemChange() {
    if (!isFixed_) ShowCurrent(false);
}

void GachaUICtr::ShowCurrent(bool isAfter) const {
    const GachaResultInfo& result = Current();
    upCapsule->SetSprite(ArtOf("capsule", result));
    capsuleTop->SetSprite(ArtOf("capsule_top", result));
    capsuleUnder->SetSprite(ArtOf("capsule_under", result));
    capsuleBack->SetSprite(ArtOf("capsule_back", result));
    item->SetSprite(PictureOf(result));
    showItem->SetSprite(PictureOf(result));
    itemPanel->Show(result, isAfter);
    ShowOtherCapsules(upMultiCapsules);
}

void GachaUICtr::ItemShowLightChange() {
    targetLight->SetSprite(ArtOf("light", Current()));
}

void GachaUICtr::SelectTimeLine() {
    const bool isRarityView = Current().rare > 0;
    // Rarities beyond the last effect share that one: with five effects, index 5 shows effect 4.
    const int shown = std::min(Current().RarityIndex(), rarityEffects.Count() - 1);
    for (int i = 0; i < rarityEffects.Count(); ++i) rarityEffects[i]->SetActive(isRarityView && i == shown);
    plainEffect->SetActive(!isRarityView);
}

void GachaUICtr::LvAnime() {
    if (!isFixed_) itemPanel->LvAnime(Current());
}

void GachaUICtr::WhiteFade() {
    // An earlier fade would go on lowering the alpha of the new flash. The cover is opaque at
    // once, holds for 0.2 seconds and clears in another 0.2, which hides the jump beneath it.
    whiteFade_.Kill();
    fadePanael->color = {0.93F, 0.93F, 0.93F, 1};
    whiteFade_ = Tweens::Fade(fadePanael, 0, 0.2F).SetDelay(0.2F);
}

void GachaUICtr::DestroyThisScene() {
    Forget(Manager::UnloadScene());
}

}  // namespace Zd::Scenes
