/*
 * Connects a component to the object that owns it and, through that object, to its scene and
 * world. Routines and delayed calls are kept by the world, so the methods here only pass them on
 * with the component, or its handle id, as their owner. Most of these paths dereference the owner
 * unchecked and need an attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }
Scene& Component::scene() const { return owner->scene(); }
World& Component::world() const { return owner->scene().world(); }
const FrameTime& Component::time() const { return world().clock().now(); }

bool Component::isActiveAndEnabled() const {
    return enabledSelf && owner && owner->activeInHierarchy();
}

void Component::SetEnabled(bool enable) {
    if (enabledSelf == enable) return;
    enabledSelf = enable;
    // The new flag is already stored; without an owner, before the build or OnCreate, or under an
    // inactive object, no callback runs from here.
    if (!owner || owner->awaitingBuild || !owner->activeInHierarchy() || !created) return;
    if (enable) {
        // enableCalled keeps OnEnable and OnDisable paired, so neither runs twice in a row.
        if (!enableCalled) scene().EnableComponent(*this);
    } else if (enableCalled) {
        scene().DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An empty routine yields an empty handle without a log entry.
    if (!routine.Valid()) return {};
    if (!owner->activeInHierarchy()) {
        Log::Error("Routine on '{}' not started: the object is inactive", owner->name());
        return {};  // the routine object is dropped, destroying its frame
    }
    return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) world().routines().Stop(handle);
}

void Component::StopAllRoutines() { world().routines().StopAllOf(*this); }

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    // A repeat rate of 0 marks a call that runs once.
    world().delayedCalls().Add(GetHandleId(), name, delay, 0.0, std::move(fn));
}

void Component::InvokeRepeating(std::string_view name, float delay, float repeatRate,
                                std::function<void()> fn) {
    world().delayedCalls().Add(GetHandleId(), name, delay, repeatRate, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    world().delayedCalls().Cancel(GetHandleId(), name);
}

void Component::CancelInvoke() { world().delayedCalls().CancelAll(GetHandleId()); }

bool Component::IsInvoking(std::string_view name) const {
    return world().delayedCalls().IsPending(GetHandleId(), name);
}

}  // namespace engine
