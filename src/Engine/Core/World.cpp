/*
 * Owns the one object tree and gives static access to it through `current`, so a static call
 * without a world throws. Loading and unloading wait for the next frame, while start hooks and
 * destructions gather in queues until RunStartHooks and RunDestruction drain them. Both drains go
 * on until their queue stays empty, because a hook may add to it. Searches run depth first below
 * the root's children and skip inactive branches.
 */
#include "Engine/Core/World.h"

#include <fmt/format.h>

#include "Engine/Assets/Resources.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Layout/LayoutBuilder.h"
#include "Runtime/Provided.h"

namespace Engine {
namespace {

World* current = nullptr;

// Tests the object before its children, so a parent wins over a child with the same value. An
// inactive object ends the search of its whole branch. `field` selects what is compared, so one
// walk serves names and tags.
Object* FindActive(Object& object, std::string Object::* field, std::string_view value) {
    if (!object.IsActiveSelf()) return nullptr;
    if (object.*field == value) return &object;
    for (const auto& child : object.Children()) {
        if (Object* found = FindActive(*child, field, value)) return found;
    }
    return nullptr;
}

// Scenes are not found as objects, so that an object may share its scene's name.
Object* FindInScenes(std::string Object::* field, std::string_view value) {
    // The persistent object is a child of the root too, so what is kept across loads is searched
    // along with the scenes.
    for (const auto& scene : World::Root()->Children()) {
        for (const auto& top : scene->Children()) {
            if (Object* found = FindActive(*top, field, value)) return found;
        }
    }
    return nullptr;
}

Ref<Object> Demand(Ref<Object> object, std::string_view what) {
    if (!object) throw NullReferenceError(fmt::format("No active object is known as \"{}\".", what));
    return object;
}

}  // namespace

World::World() {
    if (current) throw InvalidOperationError("There is a world already.");
    // Set before the first Object::Create, because Root() goes through `current`.
    current = this;
    InputQueue::Reset();
    root_->activeInHierarchy_ = true;
    persistent_ = Object::Create("Persistent", Root());
    activeScene_ = Object::Create("", Root());
}

World::~World() {
    // Set first, so that hooks running during the teardown already see IsQuitting() as true.
    quitting_ = true;
    // Scenes go before the services that their hooks may still call.
    ReplaceScenesWith(Object::Create("", Root()));
    // ReplaceScenesWith spares the persistent object, so that one goes only here.
    root_->DestroyNow();
    Scheduler::StopAll();
    Scheduler::UnwindStopped();
    Time::SetScale(1);
    // Cleared last: hooks and routines that end above may still use the static methods.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw NullReferenceError("There is no world.");
    return *current;
}

Ref<Object> World::Root() {
    return Current().root_.get();
}

Ref<Object> World::Persistent() {
    return Current().persistent_;
}

Ref<Object> World::ActiveScene() {
    return Current().activeScene_;
}

Ref<Object> World::FindScene(std::string_view name) {
    for (const auto& scene : Root()->Children()) {
        if (scene->name == name) return scene.get();
    }
    return {};
}

Task<> World::LoadScene(std::string name, LoadSceneMode mode) {
    co_await NextFrame();
    if (mode == LoadSceneMode::Single && IsProvided<Display>()) Provided<Display>().DropPictures();
    // Built before anything is destroyed, so an exception here leaves the old scenes standing.
    const std::shared_ptr<Object> scene = LayoutBuilder::Build(Resources::GetLayout(name));
    scene->name = name;
    if (mode == LoadSceneMode::Single) Current().ReplaceScenesWith(scene.get());
    scene->SetParent(Root());
}

void World::ReplaceScenesWith(const Ref<Object>& scene) {
    // Walks a copy, since destroying a scene changes the list of children.
    for (const auto& old : std::vector(root_->Children())) {
        // In the destructor the new scene already hangs under the root and must be spared; in
        // LoadScene it joins only afterwards.
        if (old.get() != persistent_.Get() && old.get() != scene.Get()) old->DestroyNow();
    }
    activeScene_ = scene;
    sceneLoadTime_ = Time::Now();
}

Task<> World::UnloadScene(std::string name) {
    co_await NextFrame();
    const Ref<Object> scene = FindScene(name);
    // The active scene is never unloaded this way, so ActiveScene() keeps its object until a
    // single load replaces it.
    if (scene && scene != ActiveScene()) scene->DestroyNow();
}

float World::TimeSinceSceneLoad() {
    // Subtracts as double and only then narrows, so that a long running time costs no precision.
    return static_cast<float>(Time::Now() - Current().sceneLoadTime_);
}

Ref<Object> World::Find(std::string_view name) {
    return FindInScenes(&Object::name, name);
}

Ref<Object> World::Get(std::string_view name) {
    return Demand(Find(name), name);
}

Ref<Object> World::FindWithTag(std::string_view tag) {
    return FindInScenes(&Object::tag, tag);
}

Ref<Object> World::GetWithTag(std::string_view tag) {
    return Demand(FindWithTag(tag), tag);
}

void World::SetPaused(bool paused) {
    // Stores and compares in one step: a repeated call with the same value notifies nobody.
    if (std::exchange(Current().paused_, paused) == paused) return;
    for (const Ref<Component>& component : Root()->FindComponentsInChildren<Component>()) {
        // The list was gathered before the first hook ran, and a hook may destroy a component
        // further on.
        if (component && component->ticking_) Guarded([&] { component->OnApplicationPause(paused); });
    }
}

void World::Quit() {
    Current().quitting_ = true;
}

bool World::IsQuitting() {
    return Current().quitting_;
}

void World::StartLater(Ref<Component> component) {
    Current().toStart_.push_back(std::move(component));
}

void World::DestroyLater(Ref<Object> object) {
    Current().toDestroy_.push_back(std::move(object));
}

void World::RunStartHooks() {
    while (!Current().toStart_.empty()) {
        // Takes the batch out of the queue, so that StartLater can add to it while the hooks run.
        auto starting = std::exchange(Current().toStart_, {});
        // Must precede the sorting, which calls StartOrder on each entry.
        std::erase(starting, nullptr);
        const auto order = [](const Ref<Component>& component) { return component->StartOrder(); };
        // Sorting allocates even when there is nothing to do.
        if (!std::ranges::is_sorted(starting, {}, order)) std::ranges::stable_sort(starting, {}, order);
        for (const Ref<Component>& component : starting) component->RunStart();
        // The list keeps its memory for later frames.
        starting.clear();
        // Only swapped into an empty queue: otherwise the newly queued components would be lost
        // with the local list.
        if (Current().toStart_.empty()) Current().toStart_.swap(starting);
    }
}

void World::RunDestruction() {
    while (!Current().toDestroy_.empty()) {
        for (const Ref<Object>& object : std::exchange(Current().toDestroy_, {})) {
            // An object that was queued twice, or went with its parent, is empty by its turn.
            if (object) object->DestroyNow();
        }
    }
}

}  // namespace Engine
