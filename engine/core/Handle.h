#pragma once
// Weak, generation-checked handles to scene objects and components. A Ref
// never dangles: once the thing it names is destroyed (at the end of the
// frame, or at once for an immediate destroy) it reads as empty.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

struct HandleId {
    uint32_t index = 0;       // slot in the handle table; 0 is never used
    uint32_t generation = 0;  // bumped each time the slot is freed
    bool operator==(const HandleId&) const = default;
};

// Base of everything a Ref can name. Takes a slot on construction, frees it
// (bumping its generation) on destruction.
class Handled {
public:
    Handled();
    virtual ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    HandleId GetHandleId() const { return handleId; }

    // The live thing behind an id, or nullptr.
    static Handled* Lookup(HandleId id);
    static size_t LiveCount();  // slots in use, for leak checks in tests

private:
    HandleId handleId;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id(p ? static_cast<const Handled*>(p)->GetHandleId() : HandleId{}) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Handled* h = Handled::Lookup(id);
        return h ? static_cast<T*>(h) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id == o.id; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { id = HandleId{}; }
    HandleId Id() const { return id; }

private:
    HandleId id;
};

}  // namespace engine
