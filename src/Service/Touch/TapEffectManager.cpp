/*
 * Plays two particle effects at a tap, each from its own pool of ready copies. Init follows the
 * scene loads to set isShown_, and CreateTapEffect passes the point to both pools unless a run is
 * on.
 */
#include "Service/Touch/TapEffectManager.h"

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Screen.h"
#include "Service/Manager/Scenes.h"

namespace Zd::Service {
namespace {

bool IsRun(Scene scene) {
    return scene == Scene::Main || scene == Scene::Tutorial || scene == Scene::MainPrepare ||
           scene == Scene::TutorialPrepare;
}

}  // namespace

// All are made at once, so that no tap has to build anything.
ParticlePooler::ParticlePooler(const std::string& name, const std::string& path, const Ref<Object>& parent) {
    const Layout particleOrigin = Resources::GetLayout(path);
    for (int i = 0; i < maxCount; ++i) {
        const Ref<Object> effect = Instantiate(particleOrigin, parent);
        effect->name = name;
        particleList_.push_back(effect->GetComponent<ParticleSystem>());
    }
}

void ParticlePooler::Play(Vector2 position) const {
    const auto idle = std::ranges::find_if(particleList_, [](const auto& effect) { return !effect->IsPlaying(); });
    if (idle == particleList_.end()) return;
    (*idle)->GetTransform().SetPosition({position, 0});
    (*idle)->Play();
}

void TapEffectManager::Init() {
    // Renewed at every start, ahead of the check on the pools, because a restart replaces the
    // scene service. isShown_ keeps its value until the next load.
    sceneChange_ = Manager::onLoadSceneStart().Subscribe([this](Scene scene) { isShown_ = !IsRun(scene); });
    // Later starts keep the layer and its 20 particle systems, 10 for each pool.
    if (!pools_.empty()) return;
    const Ref<Object> layer = Instantiate("TapEffectCamera", GetObject());
    pools_.emplace_back("tapEffect", "TapEffect", layer);
    pools_.emplace_back("tapEffectCircle", "TapEffectCircle", layer);
}

void TapEffectManager::CreateTapEffect(Vector2 screenPoint) const {
    if (!isShown_) return;
    for (const ParticlePooler& pool : pools_) pool.Play(Screen::ToCanvas(screenPoint));
}

}  // namespace Zd::Service
