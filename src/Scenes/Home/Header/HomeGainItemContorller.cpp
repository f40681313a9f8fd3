/*
 * Makes short-lived copies of gainObjectBase and lets tweens carry them. MakeGainAnimation settles
 * the kind and the starting point, and Fly then runs as a routine, with an optional label first
 * and a stream of icons after it. Each copy is destroyed by the end of its own tween, so no list
 * of them is kept and several flights can overlap.
 */
#include "Scenes/Home/Header/HomeGainItemContorller.h"

#include "API/Master/ItemTables.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Random.h"
#include "Service/Manager/Audio.h"

namespace Zd::Scenes::Home {

void HomeGainItemContorller::Configure(const LayoutNode& node) {
    node.Read("gainObjectConterMax", gainObjectConterMax_);
    node.Read("labelRise", labelRise_);
}

void HomeGainItemContorller::MakeGainAnimation(Vector3 position, int inventoryId, int inventoryCount,
                                               bool isViewInventoryDetail) {
    const bool isBall = InventoryData::IsBall(inventoryId);
    if (!isBall && inventoryId != InventoryData::IdMedal) return;
    // The copies are placed by local position, so the world position is converted to this
    // component's space first.
    StartRoutine(Fly(GetTransform().ToLocal(position), isBall, inventoryCount, isViewInventoryDetail));
}

Routine HomeGainItemContorller::Fly(Vector3 from, bool isBall, int count, bool showsCount) {
    const Ref<Image> target = isBall ? transBall : transMedal;
    if (showsCount) {
        MakeViewInventoryDetail(from, target->GetSprite(), count);
        // Gives the label a head start of ten frames before the icons cover it.
        co_await DelayFrames(10);
    }
    Manager::Audio::OneShotSE(isBall ? SEList::se067 : SEList::se066);
    const Vector3 to = GetTransform().ToLocal(target->GetTransform().Position());
    // One icon leaves per frame, up to the limit: 100 medals make 30 icons by default, 3 make 3. A
    // count of zero makes none, though the sound has played.
    for (int i = 0; i < std::min(count, gainObjectConterMax_); ++i) {
        MakeViewMovingItem(from, to, target->GetSprite());
        co_await NextFrame();
    }
}

void HomeGainItemContorller::MakeViewInventoryDetail(Vector3 at, const Sprite& sprite, int count) const {
    const Ref<Object> label = MakeGainObject(at, sprite, Format("x{0}", count));
    // The label rises for 0.3 seconds and then fades for 0.4. The fade needs a CanvasGroup on
    // gainObjectBase.
    Tweens::Sequence(label)
        .Append(Tweens::LocalMoveY(label, at.y + labelRise_, 0.3F).SetEase(Ease::OutCirc))
        .Append(Tweens::Fade(label->GetComponent<CanvasGroup>(), 0, 0.4F))
        .OnComplete([label] { label->Destroy(); });
}

void HomeGainItemContorller::MakeViewMovingItem(Vector3 from, Vector3 to, const Sprite& sprite) const {
    // Only the start is scattered; the icons come together at the target.
    const Vector3 scatter{Random::Scenery().Range(-50.0F, 50.0F), Random::Scenery().Range(-30.0F, 20.0F), 0};
    const Ref<Object> icon = MakeGainObject(from + scatter, sprite, "");
    icon->transform.SetLocalScale(0.4F);
    Tweens::LocalMove(icon, to, 0.3F).OnComplete([icon] { icon->Destroy(); });
}

Ref<Object> HomeGainItemContorller::MakeGainObject(Vector3 at, const Sprite& sprite, const std::string& text) const {
    // The template must carry an Image, and a Text on itself or below, as both are used without a
    // check.
    const Ref<Object> object = Instantiate(gainObjectBase, GetObject());
    object->transform.SetLocalPosition(at);
    object->GetComponent<Image>()->SetSprite(sprite);
    object->GetComponentInChildren<Text>()->SetText(text);
    return object;
}

REGISTER_COMPONENT(HomeGainItemContorller);

}  // namespace Zd::Scenes::Home
