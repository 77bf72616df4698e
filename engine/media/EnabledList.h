#pragma once
// The switched-on components of one media type, in the order they were
// switched on. Renderers, cameras, lights, audio sources and colliders join
// in OnEnable and leave in OnDisable, so the front end and the physics step
// walk only what is live, without searching the scene or allocating.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class EnabledList {
public:
    const std::vector<T*>& Items() const { return items; }
    bool empty() const { return items.empty(); }
    void Add(T* item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    void Remove(T* item) { std::erase(items, item); }

private:
    std::vector<T*> items;
};

}  // namespace engine
