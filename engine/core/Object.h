#pragma once
// A scene object: a name, a tag, an own active flag and the effective
// active state it takes from its parents, a transform with ordered children
// (inactive ones included), and components in the order they were added.
// Objects are made by a Scene (CreateObject, Instantiate) and owned by it.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class Object : public Handled {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string tag) { objectTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return objectTag == tag; }
    int layer = 0;  // free for drawing and hit filters

    Transform& transform() { return objectTransform; }
    const Transform& transform() const { return objectTransform; }
    Scene& scene() const { return *ownerScene; }

    bool activeSelf() const { return activeSelfFlag; }
    bool activeInHierarchy() const { return activeCached; }
    // Switching on runs OnCreate (first time) and OnEnable of the components
    // of every object that becomes active; switching off runs OnDisable and
    // stops their routines.
    void SetActive(bool active);
    bool isBeingDestroyed() const { return destroyPending; }

    // Adds a component. On an active object outside a scene build, its
    // OnCreate and OnEnable run before this returns.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth first in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its parents.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Called by Transform after a reparent: fixes the cached active state
    // of this subtree and runs the switch-on/off callbacks it implies.
    void HierarchyActivityMayHaveChanged(bool wasActive);
    void RefreshActivityFlag(bool active) { activeCached = active; }  // for the hierarchy walk only

private:
    friend class Scene;
    friend class Component;
    friend void Destroy(Object*);
    friend void Destroy(Component*);
    Component& Attach(std::unique_ptr<Component> component);

    Scene* ownerScene;
    std::string objectName;
    std::string objectTag = "Untagged";
    Transform objectTransform;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelfFlag = true;
    bool activeCached = true;
    bool awaitingBuild = false;   // made inside a scene build: callbacks wait for its end
    bool destroyPending = false;
    size_t sceneIndex = 0;        // slot in the scene's object list
};

// Destroy at the end of the frame (an object with its children, components
// and routines). Safe from any callback; a second call changes nothing.
void Destroy(Object* object);
void Destroy(Component* component);
// Destroy now. Safe during iteration, but the caller must not touch the
// destroyed thing again.
void DestroyImmediate(Object* object);
void DestroyImmediate(Component* component);

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <typename T, typename... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
}

template <typename T>
T* Object::GetComponent() const {
    for (const auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy()) {
        if (T* t = GetComponent<T>()) return t;
    }
    for (Transform* child : objectTransform.Children()) {
        if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (includeInactive || activeInHierarchy()) {
        for (T* t : GetComponents<T>()) out.push_back(t);
    }
    for (Transform* child : objectTransform.Children()) {
        for (T* t : child->object().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <typename T>
T* Object::GetComponentInParent() const {
    for (const Transform* t = &objectTransform; t; t = t->parent()) {
        if (T* c = t->object().GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine
