/*
 * Loads a shuffled set of tip pictures one by one in a routine, then shows the panel and steps
 * through them on each tap. StartFor decides whether a set is kept, dropped or drawn anew.
 */
#include "Service/Loading/LoadingTips.h"

#include "API/Master/HomeTables.h"
#include "Common/Assets/AssetManager.h"
#include "Runtime/Random.h"

namespace Zd::Service {
namespace {

// The required ones first, each group shuffled.
Rows<LoadingTipEntity> DrawOrder() {
    Rows<LoadingTipEntity> tips = APIData::loadingTipHolder.GetAll();
    Random::Scenery().Shuffle(tips);
    // Stable, so each group keeps the order that the shuffle gave it.
    std::ranges::stable_partition(tips, [](const auto& tip) { return tip->required.Get(); });
    return tips;
}

}  // namespace

REGISTER_COMPONENT(LoadingTips);

void LoadingTips::Awake() {
    background->SetActive(false);
    Watch(button->onClick, [this] { ShowNext(); });
}

void LoadingTips::StartFor(Scene scene) {
    // A set that is still loading is kept too, so that it can finish during the load of Main.
    if (scene == Scene::Main && (isInitializedTip_ || preparing_.IsRunning())) return;
    preparing_.Stop();
    background->SetActive(false);
    isInitializedTip_ = false;
    if (scene == Scene::MainPrepare) preparing_ = StartRoutine(Prepare());
}

Routine LoadingTips::Prepare() {
    sprites_.clear();
    for (const auto& tip : DrawOrder()) {
        if (Sprite picture = co_await AssetManager::LoadLoadingTip(tip->abCode)) sprites_.push_back(std::move(picture));
    }
    isInitializedTip_ = true;
    if (sprites_.empty()) co_return;
    image->SetSprite(sprites_.front());
    background->SetActive(true);
}

void LoadingTips::ShowNext() {
    if (!isInitializedTip_ || sprites_.empty()) return;
    // After the last of three pictures the index is 3 and goes back to 0. It can also be left over
    // from a longer set.
    if (spritesIndex_ >= sprites_.size()) spritesIndex_ = 0;
    image->SetSprite(sprites_[spritesIndex_++]);
    image->SetNativeSize();
}

}  // namespace Zd::Service
