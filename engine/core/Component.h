#pragma once
// A behaviour attached to a scene object. The lifecycle contract, in one
// place:
//  - OnCreate runs once, when the component's object is first active in the
//    hierarchy: inside Scene::Instantiate, at the end of a scene build, when
//    added to an active object, or when an inactive object is first switched
//    on. Of the objects present when a scene loads, every OnCreate runs
//    before any OnStart. Inactive objects get no callbacks at all.
//  - OnEnable / OnDisable run each time the component becomes enabled and
//    active in the hierarchy, or stops being so (OnEnable follows OnCreate).
//  - OnStart runs once, before the component's first fixed step or frame
//    callback, also for components switched on during another's OnStart.
//  - Each frame: fixed steps (OnFixedStep, 1/120 s each), then OnFrame, then
//    routines and delayed calls, then OnLateFrame, then the end of the frame.
//  - Destroy is deferred to the end of the frame (OnDisable, then OnDestroy
//    for components that were created); afterwards every Ref to it reads empty.
//  - Components are called in creation order, so runs are repeatable.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Collider;
class Object;
class Scene;
class Transform;
class World;

class Component : public Handled {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *owner; }
    Transform& transform() const;
    Scene& scene() const;
    World& world() const;
    const FrameTime& time() const;  // the time of the phase being run

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool enable);
    bool isActiveAndEnabled() const;
    bool isBeingDestroyed() const { return destroyPending; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Routines. Starting on an inactive object logs an error and returns an
    // empty handle (the routine is dropped without running).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by name: fn runs once, `delay` seconds of game time from
    // now (never in the same frame), or every `repeatRate` seconds after that
    // when repeatRate > 0. They go on while the object is switched off and
    // end with the component.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float repeatRate,
                         std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

private:
    friend class Object;
    friend class Scene;
    friend class World;
    friend void Destroy(Object*);
    friend void Destroy(Component*);

    // Lifecycle (hooks that only the scene calls)
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep(const FrameTime&) {}
    virtual void OnFrame(const FrameTime&) {}
    virtual void OnLateFrame(const FrameTime&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    Object* owner = nullptr;
    bool enabledSelf = true;
    bool created = false;        // OnCreate has run
    bool enableCalled = false;   // OnEnable ran and OnDisable has not since
    bool started = false;        // OnStart has run
    bool startQueued = false;
    bool destroyPending = false;
    size_t sceneIndex = 0;       // slot in the scene's component list
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace engine
