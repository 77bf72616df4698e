#pragma once
// One scene: the objects it owns in creation order, its root objects in
// sibling order, and the per-phase calls into their components. The world
// runs the active scene's frame; code reaches its own scene through
// Component::scene().
//
// Building: objects made between BeginBuild and EndBuild (a scene builder,
// a template's build function) get no callbacks until the outermost build
// ends; then every active object of the build gets OnCreate and OnEnable in
// creation order, component by component.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Collider;
class World;

// What Instantiate copies: a name and the code that fills the new root
// object with components and children. Content-driven templates capture
// their data in the build function.
struct Template {
    std::string name;                         // the clone is named name + "(Clone)"
    std::function<void(Object& root)> build;  // may be empty: a bare object
};

class Scene {
public:
    Scene(World& world, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& world() const { return *ownerWorld; }
    int buildIndex() const { return index; }
    const std::string& name() const { return sceneName; }

    // A new active object under parent (a root when parent is null).
    Object& CreateObject(std::string name, Transform* parent = nullptr);
    // A new object built from a template at a world position and rotation;
    // its creation callbacks have run when this returns (unless inside a build).
    Object& Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
    // Under a parent, keeping the template's own local placement.
    Object& Instantiate(const Template& tmpl, Transform* parent = nullptr);

    void BeginBuild() { ++buildDepth; }
    void EndBuild();
    bool IsBuilding() const { return buildDepth > 0; }
    // Runs fn inside BeginBuild/EndBuild.
    void Build(const std::function<void()>& fn);

    // Lookups over active objects, in creation order. A '/' in the name
    // walks a path from a root object ("Canvas/HUD/Health").
    Object* FindObject(std::string_view name) const;
    template <typename T>
    T* FindFirst() const;
    template <typename T>
    std::vector<T*> FindAll() const;

    const std::vector<Object*>& Roots() const { return roots; }
    int RootIndexOf(const Object& object) const;
    void SetRootIndex(Object& object, int index);
    size_t ObjectCount() const;     // live objects, destroyed ones excluded
    // Every live object in creation order, inactive ones included.
    std::vector<Object*> AllObjects() const;

    // Physics and triggers, from the media layer: OnTriggerEnter on every
    // enabled component of an active object.
    void SendTriggerEnter(Object& target, Collider& other);

private:
    friend class Object;
    friend class Component;
    friend class World;
    friend class Transform;
    friend void Destroy(Object*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(Object*);
    friend void DestroyImmediate(Component*);

    void RegisterComponent(Component& c);
    void AwakenComponent(Component& c);  // OnCreate if needed, then OnEnable if enabled
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void ObjectActivated(Object& o);
    void ObjectDeactivated(Object& o);
    void AddRoot(Object& o);
    void RemoveRoot(Object& o);

    // Frame phases, run by the world.
    void RunPendingStarts();
    void FixedStep(const FrameTime& t);
    void Frame(const FrameTime& t);
    void LateFrame(const FrameTime& t);
    void ProcessDestroys();
    void Compact();
    void DestroyEverything();

    void QueueDestroy(Object& o);
    void QueueDestroy(Component& c);
    void DestroyObjectNow(Object& o);
    void DestroyComponentNow(Component& c);

    World* ownerWorld;
    int index;
    std::string sceneName;
    std::vector<std::unique_ptr<Object>> objects;  // creation order; null once destroyed
    std::vector<Component*> components;            // creation order; null once destroyed
    std::vector<Object*> roots;
    std::vector<HandleId> buildList;               // objects waiting for the build to end
    std::vector<HandleId> startQueue;
    std::vector<HandleId> destroyObjects;
    std::vector<HandleId> destroyComponents;
    int buildDepth = 0;
    bool needsCompaction = false;
};

template <typename T>
T* Scene::FindFirst() const {
    for (Component* c : components) {
        if (!c || !c->object().activeInHierarchy()) continue;
        if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindAll() const {
    std::vector<T*> out;
    for (Component* c : components) {
        if (!c || !c->object().activeInHierarchy()) continue;
        if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

}  // namespace engine
