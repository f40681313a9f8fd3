#pragma once

// All objects, as one tree: under its root lie the objects kept across scene loads and then the loaded scenes, each
// an object named after its layout. One World exists at a time, and its end ends every object, task and routine.

#include "Engine/Core/Component.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static Ref<Object> Root();
    static Ref<Object> Persistent();
    // The scene last loaded singly; before the first, an empty one without a name.
    static Ref<Object> ActiveScene();
    // Empty if it is not loaded.
    static Ref<Object> FindScene(std::string_view name);

    // Both act in the next frame. The new scene's components are awake when the task ends; a scene that cannot be
    // built fails the task and leaves the old ones. Unloading a scene that is not loaded does nothing.
    static Task<> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static Task<> UnloadScene(std::string name);

    // Game time since the active scene was loaded.
    static float TimeSinceSceneLoad();

    // The first active object or component. The Get forms throw where the Find forms are empty.
    static Ref<Object> Find(std::string_view name);
    static Ref<Object> Get(std::string_view name);
    static Ref<Object> FindWithTag(std::string_view tag);
    static Ref<Object> GetWithTag(std::string_view tag);

    template <class T>
    static Ref<T> FindComponent() {
        return Root()->FindComponentInChildren<T>();
    }

    // The window was minimised or lost the focus, or is back.
    static void SetPaused(bool paused);
    static void Quit();
    static bool IsQuitting();

private:
    friend class Object;
    friend class Component;
    friend class Frame;

    static World& Current();
    static void StartLater(Ref<Component> component);
    static void DestroyLater(Ref<Object> object);
    static void RunStartHooks();
    static void RunDestruction();

    void ReplaceScenesWith(const Ref<Object>& scene);

    std::shared_ptr<Object> root_ = std::make_shared<Object>("World");
    Ref<Object> persistent_;
    Ref<Object> activeScene_;
    double sceneLoadTime_ = 0;
    std::vector<Ref<Component>> toStart_;
    std::vector<Ref<Object>> toDestroy_;
    bool paused_ = false;
    bool quitting_ = false;
};

}  // namespace Engine
