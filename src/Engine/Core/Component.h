#pragma once

// A behaviour on an object. What it watches, runs each frame or starts as a routine ends with it; only its tasks run
// on, and they keep its memory alive.

#include <functional>

#include "Engine/Core/Object.h"
#include "Runtime/Stream.h"
#include "Runtime/Wait.h"

namespace Engine {

class BoundField;

class Component : public Mortal, public std::enable_shared_from_this<Component> {
public:
    Ref<Object> GetObject() const { return object_; }
    Transform& GetTransform() const { return object_->transform; }

    // Shorthands for its object.
    void SetActive(bool active) const { object_->SetActive(active); }
    bool IsActiveSelf() const { return object_->IsActiveSelf(); }
    bool IsActiveInHierarchy() const { return object_ && object_->IsActiveInHierarchy(); }

    template <class T>
    Ref<T> GetComponent() const {
        return object_->GetComponent<T>();
    }

    template <class T>
    Ref<T> FindComponent() const {
        return object_->FindComponent<T>();
    }

    // A disabled component draws nothing and gets no frame callbacks. Its routines and subscriptions go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }
    bool HasStarted() const { return started_; }

    // Follows a stream or a property until this component is destroyed.
    template <class Source, class Callback>
    void Watch(const Source& source, Callback onNext, std::function<void()> onCompleted = {}) {
        if (IsAlive()) Keep(source.Subscribe(std::move(onNext), std::move(onCompleted)));
    }
    void Keep(Subscription subscription);

    // Callbacks for while it is started, active and enabled; each kind runs in the order of subscription.
    void EveryPhysicsStep(std::function<void()> callback);
    void EveryFrame(std::function<void()> callback);
    void AfterEveryFrame(std::function<void()> callback);

    // The routine stops when the object goes inactive or is destroyed; on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Reads its settings from its layout element, before any reference is bound.
    virtual void Configure(const LayoutNode& /*node*/) {}
    // Once, when its object is first active: references are bound, and the objects under it are awake.
    virtual void Awake() {}
    // Once, before the first frame in which it is active and enabled. Lower orders start first.
    virtual void Start() {}
    virtual int StartOrder() const { return 0; }

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only if it has been awake.
    virtual void OnDestroy() {}
    // On each change, and with false just before it starts.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class World;
    friend class BoundField;
    friend class LayoutBuilder;

    void RefreshState();
    void RunStart();
    void NotifyDestroyed();
    void End();

    Ref<Object> object_;
    std::vector<BoundField*> boundFields_;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ticking_ = false;
    Subscriptions subscriptions_;
};

}  // namespace Engine
