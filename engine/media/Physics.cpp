/*
 * Keeps one global list of colliders for ray casts and for the trigger step. Each step collects
 * the overlapping pairs, compares them with those of the step before and sends enter events for
 * the new ones. Both pair lists must stay sorted by handle id for that comparison.
 */
#include "engine/media/Physics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/media/Collider.h"
#include "engine/media/EnabledList.h"

namespace engine {
namespace {

using Pair = std::pair<HandleId, HandleId>;

bool Less(HandleId a, HandleId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

// Puts the smaller id first, so a pair is equal from step to step whatever the list order: ids
// with indices 7 and 3 give (3, 7).
Pair MakePair(const Collider& a, const Collider& b) {
    HandleId x = a.GetHandleId(), y = b.GetHandleId();
    if (Less(y, x)) std::swap(x, y);
    return {x, y};
}

struct State {
    EnabledList<Collider> colliders;
    World* world = nullptr;  // the world the step is hooked into
    int hookId = 0;
    std::vector<Pair> touching;  // overlapping at the last step
    std::vector<Pair> now;       // scratch for the step
    std::vector<Pair> entered;
};

State& Global() {
    static State state;
    return state;
}

}  // namespace

void Physics::Add(Collider& c) {
    State& s = Global();
    World& w = c.world();
    if (s.world != &w) {
        if (s.world) Log::Error("Colliders of two worlds at once; triggers follow the newest");
        s.world = &w;
        s.hookId = w.AddHook(FramePhase::AfterFixedStep, [](const FrameTime&) { Physics::Step(); });
    }
    s.colliders.Add(&c);
}

void Physics::Remove(Collider& c) {
    State& s = Global();
    s.colliders.Remove(&c);
    const HandleId id = c.GetHandleId();
    // Forgetting its pairs lets a collider that is switched on again enter anew, even if it never
    // moved. Erasing keeps the rest sorted.
    std::erase_if(s.touching, [&](const Pair& p) { return p.first == id || p.second == id; });
    if (s.colliders.empty() && s.world) {
        s.world->RemoveHook(s.hookId);
        s.world = nullptr;
        s.touching.clear();
    }
}

int Physics::touchingPairs() { return static_cast<int>(Global().touching.size()); }

void Physics::Step() {
    State& s = Global();
    const std::vector<Collider*>& list = s.colliders.Items();
    s.now.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            const Collider& a = *list[i];
            const Collider& b = *list[j];
            // Two solid colliders produce no event; one trigger in the pair is enough.
            if (!a.isTrigger && !b.isTrigger) continue;
            if (&a.object() == &b.object()) continue;
            if (a.Overlaps(b)) s.now.push_back(MakePair(a, b));
        }
    }
    auto byId = [](const Pair& x, const Pair& y) {
        return Less(x.first, y.first) || (x.first == y.first && Less(x.second, y.second));
    };
    std::sort(s.now.begin(), s.now.end(), byId);
    s.entered.clear();
    // Keeps what is in now but not in touching: {(1,2), (1,5)} against {(1,2)} leaves (1,5).
    std::set_difference(s.now.begin(), s.now.end(), s.touching.begin(), s.touching.end(),
                        std::back_inserter(s.entered), byId);
    // Swapped before any handler runs, so a Remove called from a handler edits the current pairs.
    // The old buffer becomes the next step's scratch.
    s.touching.swap(s.now);
    // Handlers may switch colliders off or destroy them at once; both are
    // looked up again before each call.
    for (size_t i = 0; i < s.entered.size(); ++i) {
        const Pair p = s.entered[i];
        auto* a = static_cast<Collider*>(Handled::Lookup(p.first));
        auto* b = static_cast<Collider*>(Handled::Lookup(p.second));
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        // When both are triggers, the one with the smaller id stays first.
        if (!a->isTrigger) std::swap(a, b);  // the trigger's object hears first
        // The ids are saved because the first handler may destroy either collider, leaving the
        // pointers unusable.
        const HandleId aId = a->GetHandleId(), bId = b->GetHandleId();
        a->scene().SendTriggerEnter(a->object(), *b);
        a = static_cast<Collider*>(Handled::Lookup(aId));
        b = static_cast<Collider*>(Handled::Lookup(bId));
        if (!a || !b) continue;
        b->scene().SendTriggerEnter(b->object(), *a);
    }
    s.entered.clear();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
    bool any = false;
    // Shrinks to each accepted hit and is passed on as the limit for later colliders; `hit` is
    // left untouched when nothing is struck.
    float best = maxDistance;
    for (Collider* c : Global().colliders.Items()) {
        if (!hitTriggers && c->isTrigger) continue;
        const int layer = c->object().layer;
        // Layer 3 tests bit 8 of the mask. A layer outside 0 to 31 has no bit, so it passes
        // unfiltered and the shift stays defined.
        if (layer >= 0 && layer < 32 && ((1u << layer) & static_cast<unsigned>(layerMask)) == 0)
            continue;
        RaycastHit h;
        if (c->Raycast(ray, best, h)) {
            hit = h;
            best = h.distance;
            any = true;
        }
    }
    return any;
}

}  // namespace engine
