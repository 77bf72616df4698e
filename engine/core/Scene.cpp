/*
 * Owns a scene's objects and takes their components through creation, enabling, start, the frame
 * phases and destruction. A component gets OnCreate, then OnEnable, is queued for OnStart, and
 * takes part in the frame phases only once started and while enabled. Callbacks may create or
 * destroy objects, so pending work is kept as handle ids that are looked up again before use, and
 * queues are swapped out before they are walked. Destroyed slots turn null and keep their place
 * until Compact closes the gaps and renumbers sceneIndex.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, int buildIndex, std::string name)
    : ownerWorld(&world), index(buildIndex), sceneName(std::move(name)) {}

// The world must still be alive here: callbacks run, and routines and delayed calls are cancelled
// through it.
Scene::~Scene() { DestroyEverything(); }

// --- Making objects ----------------------------------------------------------

Object& Scene::CreateObject(std::string name, Transform* parent) {
    if (parent && &parent->object().scene() != this) {
        Log::Error("'{}' cannot be made under '{}' of another scene", name,
                   parent->object().name());
        // The object becomes a root of this scene, so no parent link crosses between two owning
        // scenes.
        parent = nullptr;
    }
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object& o = *owned;
    o.sceneIndex = objects.size();
    objects.push_back(std::move(owned));
    if (parent) {
        o.transform().parentT = parent;
        parent->children.push_back(&o.transform());
        // The child takes over the parent's active state and pending destruction, so an object
        // made under a dying parent counts as dying too.
        o.activeCached = parent->object().activeInHierarchy();
        o.destroyPending = parent->object().destroyPending;
    } else {
        roots.push_back(&o);
    }
    if (buildDepth > 0) {
        o.awaitingBuild = true;
        buildList.push_back(o.GetHandleId());
    }
    return o;
}

Object& Scene::Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation,
                           Transform* parent) {
    BeginBuild();
    Object& root = CreateObject(tmpl.name + "(Clone)", parent);
    HandleId id = root.GetHandleId();
    if (tmpl.build) tmpl.build(root);
    // Placed after build, so this overrides any placement made there, and before EndBuild, so that
    // in an outermost build OnCreate and OnEnable already see the final position.
    if (Handled::Lookup(id)) root.transform().SetPositionAndRotation(position, rotation);
    EndBuild();
    return root;
}

Object& Scene::Instantiate(const Template& tmpl, Transform* parent) {
    BeginBuild();
    Object& root = CreateObject(tmpl.name + "(Clone)", parent);
    if (tmpl.build) tmpl.build(root);
    EndBuild();
    return root;
}

void Scene::Build(const std::function<void()>& fn) {
    BeginBuild();
    fn();
    EndBuild();
}

void Scene::EndBuild() {
    if (buildDepth <= 0) {
        Log::Error("Scene '{}': EndBuild without BeginBuild", sceneName);
        return;
    }
    // Only the outermost build releases its objects: a depth of 2 drops to 1 and returns, a depth
    // of 1 drops to 0 and goes on.
    if (--buildDepth > 0) return;
    std::vector<HandleId> built;
    // Callbacks below may open a build of their own; the swap gives it an empty list and leaves
    // this walk undisturbed.
    built.swap(buildList);
    for (HandleId id : built) {
        // All flags are cleared before the first callback, so a callback that touches a later
        // object of the build finds it no longer waiting.
        if (auto* o = static_cast<Object*>(Handled::Lookup(id))) o->awaitingBuild = false;
    }
    for (HandleId id : built) {
        auto* o = static_cast<Object*>(Handled::Lookup(id));
        if (o && o->activeInHierarchy()) ObjectActivated(*o);
    }
}

// --- Callbacks ---------------------------------------------------------------

void Scene::RegisterComponent(Component& c) {
    c.sceneIndex = components.size();
    components.push_back(&c);
}

void Scene::AwakenComponent(Component& c) {
    HandleId id = c.GetHandleId();
    if (!c.created) {
        // Set before the call, so that a nested activation cannot run OnCreate a second time.
        c.created = true;
        c.OnCreate();
        if (!Handled::Lookup(id)) return;
    }
    // Read after OnCreate, which may have disabled the component, switched off its object or
    // enabled it already.
    if (c.enabledSelf && !c.enableCalled && c.owner->activeInHierarchy()) EnableComponent(c);
}

void Scene::EnableComponent(Component& c) {
    c.enableCalled = true;
    // Without startQueued, a component switched off and on again before its start would be queued
    // twice.
    if (!c.started && !c.startQueued) {
        c.startQueued = true;
        startQueue.push_back(c.GetHandleId());
    }
    c.OnEnable();
}

void Scene::DisableComponent(Component& c) {
    // Cleared first, so code reached from OnDisable sees the component as already off and does not
    // disable it again.
    c.enableCalled = false;
    c.OnDisable();
}

void Scene::ObjectActivated(Object& o) {
    HandleId id = o.GetHandleId();
    for (size_t i = 0; i < o.components.size(); ++i) {
        // A callback may switch the object off; the components not reached yet are awakened by its
        // next activation.
        if (!Handled::Lookup(id) || !o.activeInHierarchy()) return;
        AwakenComponent(*o.components[i]);
    }
}

void Scene::ObjectDeactivated(Object& o) {
    HandleId id = o.GetHandleId();
    for (size_t i = 0; i < o.components.size(); ++i) {
        if (!Handled::Lookup(id)) return;
        Component& c = *o.components[i];
        if (c.enableCalled) DisableComponent(c);
    }
    if (!Handled::Lookup(id)) return;
    // Runs after the OnDisable calls, so routines started by those are stopped too, as are
    // routines of components that were already disabled.
    for (auto& c : o.components) world().routines().StopAllOf(*c);
}

void Scene::SendTriggerEnter(Object& target, Collider& other) {
    if (!target.activeInHierarchy()) return;
    HandleId id = target.GetHandleId();
    for (size_t i = 0; i < target.components.size(); ++i) {
        if (!Handled::Lookup(id)) return;
        Component& c = *target.components[i];
        if (c.enableCalled) c.OnTriggerEnter(other);
    }
}

// --- Frame phases ------------------------------------------------------------

void Scene::RunPendingStarts() {
    // Repeats until the queue stays empty, so a component enabled for the first time inside an
    // OnStart gets its own OnStart in this same call.
    while (!startQueue.empty()) {
        std::vector<HandleId> batch;
        batch.swap(startQueue);
        for (HandleId id : batch) {
            auto* c = static_cast<Component*>(Handled::Lookup(id));
            if (!c) continue;
            c->startQueued = false;
            if (c->started || !c->enableCalled) continue;  // re-queued when enabled again
            c->started = true;
            c->OnStart();
        }
    }
}

void Scene::FixedStep(const FrameTime& t) {
    // Indexed because callbacks may append components and reallocate the vector. A newly added one
    // is passed over until RunPendingStarts has started it.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c && c->started && c->enableCalled) c->OnFixedStep(t);
    }
}

void Scene::Frame(const FrameTime& t) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c && c->started && c->enableCalled) c->OnFrame(t);
    }
}

void Scene::LateFrame(const FrameTime& t) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c && c->started && c->enableCalled) c->OnLateFrame(t);
    }
}

// --- Lookups -----------------------------------------------------------------

Object* Scene::FindObject(std::string_view name) const {
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = name.substr(0, slash);
        for (Object* r : roots) {
            if (r->name() != first || !r->activeInHierarchy()) continue;
            // For "Canvas/HUD/Health" the root must be named Canvas, and Find gets "HUD/Health". A
            // root of that name without the path does not end the search, since another root may
            // share the name.
            Transform* t = r->transform().Find(name.substr(slash + 1));
            if (t && t->object().activeInHierarchy()) return &t->object();
        }
        return nullptr;
    }
    for (const auto& o : objects) {
        if (o && o->activeInHierarchy() && o->name() == name) return o.get();
    }
    return nullptr;
}

int Scene::RootIndexOf(const Object& object) const {
    auto it = std::find(roots.begin(), roots.end(), &object);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Scene::SetRootIndex(Object& object, int newIndex) {
    // Removal comes first, so the index counts the other roots. Moving A to 5 in [A, B, C] leaves
    // [B, C], clamps 5 to 2 and gives [B, C, A].
    RemoveRoot(object);
    newIndex = std::clamp(newIndex, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + newIndex, &object);
}

void Scene::AddRoot(Object& o) {
    // The check keeps an object from being listed as a root twice.
    if (RootIndexOf(o) < 0) roots.push_back(&o);
}

void Scene::RemoveRoot(Object& o) { std::erase(roots, &o); }

size_t Scene::ObjectCount() const {
    return static_cast<size_t>(std::count_if(objects.begin(), objects.end(),
                                             [](const auto& o) { return o != nullptr; }));
}

std::vector<Object*> Scene::AllObjects() const {
    std::vector<Object*> out;
    out.reserve(objects.size());
    for (const auto& o : objects) {
        if (o) out.push_back(o.get());
    }
    return out;
}

// --- Destruction -------------------------------------------------------------

namespace {
// A parent is listed before its children; DestroyObjectNow relies on this when it walks the list
// backwards.
void CollectSubtree(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (Transform* child : o.transform().Children()) CollectSubtree(child->object(), out);
}
}  // namespace

void Scene::QueueDestroy(Object& o) {
    std::vector<Object*> subtree;
    CollectSubtree(o, subtree);
    for (Object* s : subtree) {
        // The whole subtree is marked at once, but only its top is queued, because destroying the
        // top takes the rest along.
        s->destroyPending = true;
        for (auto& c : s->components) c->destroyPending = true;
    }
    destroyObjects.push_back(o.GetHandleId());
}

void Scene::QueueDestroy(Component& c) {
    c.destroyPending = true;
    destroyComponents.push_back(c.GetHandleId());
}

void Scene::ProcessDestroys() {
    // Callbacks may queue more, so this runs until both queues stay empty. An id queued twice, or
    // a component that went with its object, looks up to null and is skipped.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        std::vector<HandleId> objs;
        objs.swap(destroyObjects);
        for (HandleId id : objs) {
            if (auto* o = static_cast<Object*>(Handled::Lookup(id))) DestroyObjectNow(*o);
        }
        std::vector<HandleId> comps;
        comps.swap(destroyComponents);
        for (HandleId id : comps) {
            if (auto* c = static_cast<Component*>(Handled::Lookup(id))) DestroyComponentNow(*c);
        }
    }
}

void Scene::DestroyObjectNow(Object& root) {
    std::vector<Object*> subtree;
    CollectSubtree(root, subtree);
    std::vector<HandleId> ids;
    for (Object* o : subtree) {
        o->destroyPending = true;
        // Ids are collected because a callback below may destroy part of the subtree and leave the
        // raw pointers dangling.
        ids.push_back(o->GetHandleId());
        for (auto& c : o->components) c->destroyPending = true;
    }
    // Switch-off and destruction callbacks first, while everything still exists.
    for (HandleId id : ids) {
        auto* o = static_cast<Object*>(Handled::Lookup(id));
        if (!o) continue;
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component& c = *o->components[i];
            // OnDisable runs over the whole subtree before the first OnDestroy, so no component is
            // torn down while a sibling or child is still being switched off.
            if (c.enableCalled) DisableComponent(c);
            if (!Handled::Lookup(id)) break;
        }
    }
    for (HandleId id : ids) {
        auto* o = static_cast<Object*>(Handled::Lookup(id));
        if (!o) continue;
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component& c = *o->components[i];
            if (c.created) {
                c.created = false;  // OnDestroy once
                c.OnDestroy();
            }
            if (!Handled::Lookup(id)) break;
        }
    }
    auto* top = static_cast<Object*>(Handled::Lookup(ids.front()));
    if (!top) return;  // a callback destroyed it at once
    // Callbacks may have moved things: take the subtree as it stands now.
    subtree.clear();
    CollectSubtree(*top, subtree);
    for (Object* o : subtree) {
        for (auto& c : o->components) {
            world().routines().StopAllOf(*c);
            world().delayedCalls().CancelAll(c->GetHandleId());
            // Set to null and not erased, since a frame phase may be walking this list by index
            // and the other sceneIndex values must stay right.
            components[c->sceneIndex] = nullptr;
        }
    }
    if (Transform* p = top->transform().parent()) {
        // The top is unlinked from its parent or from the root list before it is freed, so neither
        // keeps a pointer to it.
        top->transform().DetachFromParent();
        (void)p;
    } else {
        RemoveRoot(*top);
    }
    // Walked backwards so that children are freed before their parents. The child pointers cleared
    // in each step therefore refer to objects that are already gone.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* o = *it;
        o->transform().children.clear();
        size_t slot = o->sceneIndex;
        objects[slot].reset();
    }
    needsCompaction = true;
}

void Scene::DestroyComponentNow(Component& c) {
    HandleId id = c.GetHandleId();
    c.destroyPending = true;
    if (c.enableCalled) DisableComponent(c);
    // Each callback may destroy the component itself, so the id is checked before c is touched
    // again.
    if (!Handled::Lookup(id)) return;
    if (c.created) {
        c.created = false;
        c.OnDestroy();
        if (!Handled::Lookup(id)) return;
    }
    world().routines().StopAllOf(c);
    world().delayedCalls().CancelAll(id);
    components[c.sceneIndex] = nullptr;
    Object& o = *c.owner;
    // The object owns its components, so this erase comes last, after the scene, routines and
    // delayed calls have let go of c.
    auto it = std::find_if(o.components.begin(), o.components.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != o.components.end()) o.components.erase(it);  // deletes c
    needsCompaction = true;
}

void Scene::Compact() {
    if (!needsCompaction) return;
    std::erase_if(objects, [](const auto& o) { return o == nullptr; });
    // The destroy functions find an entry through sceneIndex, so each index must match its slot
    // again once the nulls are gone.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->sceneIndex = i;
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) components[i]->sceneIndex = i;
    needsCompaction = false;
}

void Scene::DestroyEverything() {
    // Roots in order, each with its subtree; callbacks may add objects, so loop.
    int guard = 0;
    // Each round destroys the roots present at its start; new ones made by callbacks wait for the
    // next. The limit of 64 rounds ends the loop when callbacks keep adding roots, and the lists
    // are then cleared regardless.
    while (!roots.empty() && guard++ < 64) {
        std::vector<HandleId> rootIds;
        for (Object* r : roots) rootIds.push_back(r->GetHandleId());
        for (HandleId id : rootIds) {
            if (auto* o = static_cast<Object*>(Handled::Lookup(id))) DestroyObjectNow(*o);
        }
    }
    if (!roots.empty()) Log::Error("Scene '{}' kept making objects while it was unloaded", sceneName);
    roots.clear();
    objects.clear();
    components.clear();
    startQueue.clear();
    destroyObjects.clear();
    destroyComponents.clear();
}

}  // namespace engine
