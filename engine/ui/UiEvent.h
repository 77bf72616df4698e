#pragma once
// A widget's event: listeners added at run time (removable by id or all at
// once) and bindings from scene data (UiActions), which RemoveAllListeners
// leaves in place. Invoke runs the bindings first, then the run-time
// listeners, in the order they were added; listeners may add or remove
// listeners, or destroy the widget, while it runs.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ui/UiActions.h"

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        listeners.push_back({nextId, std::move(fn)});
        return nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int listenerCount() const { return static_cast<int>(listeners.size()); }

    void AddBinding(UiBinding binding) { bindingList.push_back(std::move(binding)); }
    void ClearBindings() { bindingList.clear(); }
    const std::vector<UiBinding>& bindings() const { return bindingList; }

    void Invoke(Args... args) const {
        const auto bound = bindingList;  // copies: a listener may change either list
        const auto run = listeners;
        for (const UiBinding& b : bound) UiActions::Invoke(b, EventValue(args...));
        for (const Entry& e : run) {
            if (e.fn) e.fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    static UiArg EventValue() { return {}; }
    template <typename A>
    static UiArg EventValue(const A& a) {
        using T = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float>) {
            return UiArg(a);
        } else if constexpr (std::is_convertible_v<const A&, std::string>) {
            return UiArg(std::string(a));
        } else {
            return {};
        }
    }
    template <typename A, typename B, typename... Rest>
    static UiArg EventValue(const A& a, const B&, const Rest&...) {
        return EventValue(a);
    }
    std::vector<Entry> listeners;
    std::vector<UiBinding> bindingList;
    int nextId = 1;
};

}  // namespace engine
