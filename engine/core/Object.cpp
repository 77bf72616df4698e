/*
 * Ties an object's components and active state to its scene. Attach takes ownership of a component
 * and registers it, then either awakens it or leaves its callbacks for the end of the build. An
 * activity change first refreshes the cached flags of the whole subtree and only then has the
 * scene run callbacks. The destroy functions pass the work to the scene, queued or at once.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name)
    : ownerScene(&scene), objectName(std::move(name)), objectTransform(*this) {}

Object::~Object() = default;

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    // A component added to an object already queued for destruction counts as queued too, so
    // Destroy on it does nothing.
    c.destroyPending = destroyPending;
    components.push_back(std::move(component));
    ownerScene->RegisterComponent(c);
    if (ownerScene->IsBuilding() && !awaitingBuild) {
        // Added during a build: its callbacks wait for the build's end too.
        awaitingBuild = true;
        ownerScene->buildList.push_back(GetHandleId());
    }
    if (!awaitingBuild && activeCached) ownerScene->AwakenComponent(c);
    return c;
}

void Object::SetActive(bool active) {
    if (activeSelfFlag == active) return;
    bool wasActive = activeCached;
    activeSelfFlag = active;
    HierarchyActivityMayHaveChanged(wasActive);
}

namespace {
// Updates the cached state of a subtree, collecting the objects whose
// effective state changed, parents before children.
void Refresh(Object& o, std::vector<Object*>& changed) {
    Transform* parent = o.transform().parent();
    // Relies on the parent's flag being refreshed already, hence the walk from parent to child.
    bool now = o.activeSelf() && (!parent || parent->object().activeInHierarchy());
    if (now != o.activeInHierarchy()) changed.push_back(&o);
    o.RefreshActivityFlag(now);
    for (Transform* child : o.transform().Children()) Refresh(child->object(), changed);
}
}  // namespace

void Object::HierarchyActivityMayHaveChanged(bool /*wasActive*/) {
    std::vector<Object*> changed;
    Refresh(*this, changed);
    // Callbacks may destroy objects further down the list, so ids are kept and looked up again
    // instead of holding pointers.
    std::vector<HandleId> ids;
    ids.reserve(changed.size());
    for (Object* o : changed) ids.push_back(o->GetHandleId());
    for (HandleId id : ids) {
        auto* o = static_cast<Object*>(Handled::Lookup(id));
        if (!o || o->awaitingBuild) continue;
        // Reads the flag afresh, since an earlier callback may have switched this object again.
        if (o->activeCached) {
            ownerScene->ObjectActivated(*o);
        } else {
            ownerScene->ObjectDeactivated(*o);
        }
    }
}

void Destroy(Object* object) {
    if (!object || object->destroyPending) return;
    object->scene().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (!component || component->destroyPending) return;
    component->scene().QueueDestroy(*component);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    object->scene().DestroyObjectNow(*object);
}

void DestroyImmediate(Component* component) {
    if (!component) return;
    component->scene().DestroyComponentNow(*component);
}

}  // namespace engine
