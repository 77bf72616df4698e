/*
 * Gives each Handled object a slot in one shared table and turns ids back into pointers. Slots are
 * reused, so an id matches only while its generation equals the slot's.
 */
#include "engine/core/Handle.h"

namespace engine {
namespace {

struct Slot {
    Handled* ptr = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{1};  // slot 0 is the empty handle
    std::vector<uint32_t> freeList;
    size_t live = 0;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

Handled::Handled() {
    Table& t = table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].ptr = this;
    handleId = {index, t.slots[index].generation};
    ++t.live;
}

Handled::~Handled() {
    Table& t = table();
    Slot& s = t.slots[handleId.index];
    s.ptr = nullptr;
    // Once the object with id {5, 1} dies, slot 5 holds generation 2, so Lookup rejects the old id
    // even after reuse.
    ++s.generation;
    // Skips 0 on wrap-around, since that is the generation of an empty id.
    if (s.generation == 0) s.generation = 1;
    t.freeList.push_back(handleId.index);
    --t.live;
}

Handled* Handled::Lookup(HandleId id) {
    if (id.index == 0) return nullptr;
    Table& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.ptr : nullptr;
}

size_t Handled::LiveCount() { return table().live; }

}  // namespace engine
