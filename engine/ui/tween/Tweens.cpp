/*
 * Creates and runs tweens: the factories build a TweenCore with a capture and an apply closure,
 * and a world hook steps the list at the end of the frame. Update calls Step, which handles delay,
 * loops and callbacks and passes a time within the loop to GotoLoopTime. That writes one value
 * through ApplyPlain, or moves a sequence's children through GotoContent, which is entered again
 * for nested sequences. Shared state sits in one Runner. Tweens are flagged killed or complete
 * first and destroyed by Sweep, which waits until Update has finished its walk.
 */
#include "engine/ui/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace detail {

// Delay 0.5, duration 2 and 3 loops give 6.5. NestTween uses this to reserve room in the parent.
float TweenCore::Total() const {
    return delay + duration * static_cast<float>(loops < 0 ? 1 : loops);
}

namespace {

// --- The runner ---------------------------------------------------------------

struct Runner {
    // Owns its tweens. A slot is null from the moment NestTween moves its tween out until the next
    // Sweep, so walks over the list must test for null.
    std::vector<std::unique_ptr<TweenCore>> top;     // running on their own, in creation order
    // Raw pointers into the owned cores. They stay good when the vector grows, since only the
    // unique_ptrs move, but an entry must go before its core does.
    std::unordered_map<uint64_t, TweenCore*> byId;   // every live tween, nested ones too
    // Starts at 1, so the id 0 of a default handle matches no tween.
    uint64_t nextId = 1;
    bool hooked = false;
    // True while Update walks the list. KillTween and NestTween then leave Sweep to Update, since
    // removing entries would shift the list under its index and could destroy the tween being
    // stepped.
    bool updating = false;
    // Must never be 0: the shifts and xors in NextRandom would keep it at 0 for good.
    uint64_t rng = 0x9E3779B97F4A7C15ull;
};

Runner& R() {
    static Runner r;
    return r;
}

// Takes the children's ids along, because destroying a sequence destroys its children with it.
void Forget(TweenCore& c) {
    R().byId.erase(c.id);
    for (auto& child : c.children) Forget(*child.tween);
}

void Sweep() {
    Runner& r = R();
    auto dead = [](const std::unique_ptr<TweenCore>& c) { return !c || c->killed || c->complete; };
    // Ids are dropped in a pass of their own, while the cores can still be read; erase_if then
    // destroys them.
    for (auto& c : r.top) {
        if (c && dead(c)) Forget(*c);
    }
    std::erase_if(r.top, dead);
}

// nextId is left alone, so a handle from before the clearing cannot match a tween made afterwards.
void ClearAll() {
    Runner& r = R();
    r.top.clear();
    r.byId.clear();
}

void Update(const FrameTime& t);

// Lives inside the world's hook: when the world goes, so do its tweens.
struct HookGuard {
    ~HookGuard() {
        R().hooked = false;
        ClearAll();
    }
};

void EnsureHook() {
    Runner& r = R();
    // With no current world the tween is still made and listed, but nothing steps it until a later
    // NewCore finds a world and adds the hook.
    if (r.hooked || !World::HasCurrent()) return;
    // Shared, so copies of the hook's closure share one guard and its destructor runs once, when
    // the last copy goes.
    auto guard = std::make_shared<HookGuard>();
    World::Current().AddHook(FramePhase::AfterFrame, [guard](const FrameTime& t) { Update(t); });
    r.hooked = true;
}

// The reference stays good when later tweens are added, because the core sits on the heap. A
// negative duration becomes 0, which Step finishes in a single step.
TweenCore& NewCore(float duration, const Handled* target) {
    EnsureHook();
    Runner& r = R();
    auto owned = std::make_unique<TweenCore>();
    TweenCore& c = *owned;
    c.id = r.nextId++;
    c.duration = std::max(0.0f, duration);
    if (target) {
        c.hasTarget = true;
        c.target = target->GetHandleId();
    }
    r.byId[c.id] = &c;
    r.top.push_back(std::move(owned));
    return c;
}

float NextRandom() {  // [0, 1)
    uint64_t& x = R().rng;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    // The shift leaves 24 bits, which a float holds exactly; dividing by 2^24 keeps the result
    // below 1.
    return static_cast<float>((x * 0x2545F4914F6CDD1Dull) >> 40) / 16777216.0f;
}

// --- Stepping -----------------------------------------------------------------

bool Alive(const TweenCore& c) {
    if (!c.hasTarget) return true;
    Handled* h = Handled::Lookup(c.target);
    if (!h) return false;
    if (auto* o = dynamic_cast<Object*>(h)) return !o->isBeingDestroyed();
    if (auto* comp = dynamic_cast<Component*>(h)) return !comp->isBeingDestroyed();
    return true;
}

void ApplyPlain(TweenCore& c, float local) {
    // Step tests only tweens in the top list, so a child whose own target has gone is caught here
    // while the rest of its sequence plays on.
    if (!Alive(c)) return;
    // Start values are read on the first application, not when the tween is made, so a delayed or
    // appended tween starts from where its target is by then. The flag is not cleared again: later
    // loops reuse the same start.
    if (!c.captured) {
        c.captured = true;
        if (c.capture) c.capture();
    }
    // Zero duration counts as finished, which avoids dividing by 0 and writes the end value.
    const float t = c.duration > 0.0f ? Clamp01(local / c.duration) : 1.0f;
    if (c.apply) c.apply(EaseValue(c.ease, t, c.overshoot, c.period), t);
}

void GotoContent(TweenCore& seq, float local, bool forward);

// Re-arms callbacks and completion for another pass, nested sequences included. The children's
// started and captured flags are kept, so OnStart does not repeat and start values are not read
// again from a changed target.
void ResetSequence(TweenCore& seq) {
    for (auto& cb : seq.callbacks) cb.fired = false;
    for (auto& child : seq.children) {
        child.lastLocal = -1.0f;
        child.completed = false;
        if (child.tween->isSequence) ResetSequence(*child.tween);
    }
}

// A nested tween at x seconds after its start in the parent.
void GotoChild(TweenCore& c, float x, bool forward) {
    float t = x - c.delay;
    if (t < 0.0f) {
        // A child that has started and is then taken back into its delay is held at its start
        // instead.
        if (!c.started) return;  // still in its delay
        t = 0.0f;
    }
    if (!c.started) {
        c.started = true;
        if (c.onStart) c.onStart();
    }
    const int loops = c.loops < 0 ? 1 : c.loops;
    const float d = c.duration;
    int loop = 0;
    float within = d;
    // Finds the loop and the time in it. With delay 0.5, duration 1, 3 loops and x = 2.75, t is
    // 2.25, so loop is 2 and within is 0.25. The min guards against rounding at the last boundary.
    if (d > 0.0f && t < d * static_cast<float>(loops)) {
        loop = std::min(loops - 1, static_cast<int>(std::floor(t / d)));
        within = t - static_cast<float>(loop) * d;
    } else {
        // At or past the end the last loop is shown complete. With Yoyo and 2 loops that is loop
        // 1, played backwards, so lt is 0 and the child rests at its start value.
        loop = loops - 1;
    }
    const bool fwd = c.loopType == LoopType::Restart || loop % 2 == 0;
    const float lt = fwd ? within : d - within;
    if (c.isSequence) {
        // Nested callbacks can run only if both the parent and this loop play forwards.
        GotoContent(c, lt, fwd && forward);
    } else {
        ApplyPlain(c, lt);
    }
}

void ApplyChildren(TweenCore& seq, float local, bool forward) {
    const int n = static_cast<int>(seq.children.size());
    for (int k = 0; k < n; ++k) {
        // Backwards the list is walked from its end, so when two children drive the same value the
        // earlier one writes last and its value stands.
        auto& child = seq.children[static_cast<size_t>(forward ? k : n - 1 - k)];
        float x = local - child.at;
        if (x < 0.0f) {
            // Put back to its start once; lastLocal at 0 then stops this from repeating each
            // frame.
            if (child.lastLocal > 0.0f) {  // played backwards past its start
                GotoChild(*child.tween, 0.0f, forward);
                child.lastLocal = 0.0f;
            }
            continue;
        }
        const float total = child.tween->Total();
        // Clamping makes a finished child arrive at the same x each time, so the exact comparison
        // below skips it. Without that it would keep overwriting a later child that drives the
        // same value. For a child at 1 with total 2, local 5 gives x = 4, cut to 2.
        x = std::min(x, total);
        if (x == child.lastLocal) continue;
        GotoChild(*child.tween, x, forward);
        child.lastLocal = x;
        // OnComplete runs once until ResetSequence clears the flag.
        if (x >= total && !child.completed) {
            child.completed = true;
            if (child.tween->onComplete) child.tween->onComplete();
        }
        // A callback may have killed the sequence, in which case the remaining children stay where
        // they are.
        if (seq.killed) return;
    }
}

// Moves the whole timeline to a local time. Going from 0.5 to 3 with callbacks at 1 and 2, it
// brings the children to 1, runs the first, brings them to 2, runs the second, then goes on to 3.
// Played backwards, callbacks do not run.
void GotoContent(TweenCore& seq, float local, bool forward) {
    if (forward) {
        // Callbacks in time order, each once the tweens before it have got there.
        while (true) {
            // Picks the earliest unfired callback that is due, ties going to the lower order, so
            // the vector itself need not be sorted.
            TweenCore::Callback* next = nullptr;
            for (auto& cb : seq.callbacks) {
                if (cb.fired || cb.at > local) continue;
                if (!next || cb.at < next->at || (cb.at == next->at && cb.order < next->order)) next = &cb;
            }
            if (!next) break;
            ApplyChildren(seq, next->at, true);
            // Marked before the call, so a callback that completes this sequence does not run
            // itself again.
            next->fired = true;
            auto fn = next->fn;
            if (fn) fn();
            if (seq.killed) return;
        }
    }
    ApplyChildren(seq, local, forward);
}

void Rewind(TweenCore& seq) {
    // Children go back in reverse order, so for a value driven by several of them the earliest
    // child's start value is written last. ResetSequence must come after this loop, which needs
    // lastLocal to know who has moved.
    for (auto it = seq.children.rbegin(); it != seq.children.rend(); ++it) {
        if (it->lastLocal > 0.0f) GotoChild(*it->tween, 0.0f, false);
    }
    ResetSequence(seq);
}

void GotoLoopTime(TweenCore& c, float time) {
    // Odd loops of a Yoyo run backwards: with duration 2, one loop done and time 0.5, local is
    // 1.5.
    const bool fwd = c.loopType == LoopType::Restart || c.completedLoops % 2 == 0;
    const float local = fwd ? time : c.duration - time;
    if (c.isSequence) {
        GotoContent(c, local, fwd);
    } else {
        ApplyPlain(c, local);
    }
}

void Finish(TweenCore& c) {
    // Set before the callback, so inside OnComplete the tween's own handle already reads as
    // inactive and killing it does nothing.
    c.complete = true;
    if (c.onComplete) c.onComplete();
}

void Step(TweenCore& c, float dt) {
    if (c.killed || c.complete || c.paused) return;
    if (!Alive(c)) {
        // A tween whose target has gone ends silently, without OnComplete.
        c.killed = true;
        return;
    }
    if (c.delayLeft > 0.0f) {
        c.delayLeft -= dt;
        if (c.delayLeft > 0.0f) return;
        // Time left over from the delay goes into the first loop: with 0.01 left and a dt of
        // 0.016, the tween starts 0.006 in.
        dt = -c.delayLeft;
        c.delayLeft = 0.0f;
    }
    if (!c.started) {
        c.started = true;
        if (c.onStart) {
            c.onStart();
            if (c.killed) return;
        }
    }
    const float d = c.duration;
    // Zero length has to be handled apart: the loop below subtracts d from position, so with d = 0
    // an endless tween would never leave it.
    if (d <= 0.0f) {
        GotoLoopTime(c, 0.0f);
        c.completedLoops = 1;
        if (!c.killed) Finish(c);
        return;
    }
    c.position += dt;
    // One long frame may finish several loops. With duration 0.5 and position 1.6, three loops end
    // here and 0.1 remains for the next.
    while (c.position >= d) {
        // Lands exactly on the loop's end before any callback sees the value. completedLoops is
        // raised only afterwards, because GotoLoopTime takes the direction from it.
        GotoLoopTime(c, d);
        if (c.killed) return;
        ++c.completedLoops;
        if (c.onStepComplete) {
            c.onStepComplete();
            if (c.killed) return;
        }
        // Endless tweens have loops at -1 and so never finish here.
        if (c.loops >= 0 && c.completedLoops >= c.loops) {
            c.position = d;
            Finish(c);
            return;
        }
        c.position -= d;
        if (c.isSequence) {
            if (c.loopType == LoopType::Restart) {
                // Restart jumps from end to start, so the children must be put back first.
                Rewind(c);
            } else {
                // A Yoyo turns round where it stands, so the children keep their places and only
                // the callbacks are armed for the next forward pass.
                for (auto& cb : c.callbacks) cb.fired = false;
            }
        }
    }
    GotoLoopTime(c, c.position);
    if (c.killed) return;
    if (c.onUpdate) c.onUpdate();
}

void Update(const FrameTime& t) {
    Runner& r = R();
    r.updating = true;
    const size_t n = r.top.size();  // tweens made by callbacks start next frame
    // The second test covers a list that shrinks during the walk. The index is used instead of an
    // iterator because callbacks may add tweens and make the vector reallocate.
    for (size_t i = 0; i < n && i < r.top.size(); ++i) {
        TweenCore* c = r.top[i].get();
        if (c) Step(*c, c->unscaled ? t.unscaledDeltaTime : t.deltaTime);
    }
    r.updating = false;
    Sweep();
}

}  // namespace

TweenCore* FindTween(uint64_t id) {
    auto& m = R().byId;
    auto it = m.find(id);
    if (it == m.end()) return nullptr;
    TweenCore* c = it->second;
    // Flagged tweens stay in the map until Sweep, so they are filtered out here and their handles
    // go inactive at once.
    return (c->killed || c->complete) ? nullptr : c;
}

// Stops a tween in the top list, jumping to its end first when asked and when its target is still
// there. Outside Update the core is destroyed before this returns, so the caller must not use it
// afterwards.
void KillTween(TweenCore& c, bool complete) {
    if (c.killed || c.complete) return;
    if (c.nested) {
        Log::Warning("A tween inside a sequence is killed with its sequence, not alone");
        return;
    }
    if (complete && Alive(c)) {
        if (!c.started) c.started = true;
        const int loops = c.loops < 0 ? 1 : c.loops;
        // A Yoyo with an even number of loops ends where it began, so completing one with 2 loops
        // writes the start value. An endless tween counts as one loop and ends at its target
        // value.
        const bool endsForward = c.loopType == LoopType::Restart || loops % 2 == 1;
        if (c.isSequence) {
            if (endsForward) {
                // Going forward to the end also runs the timeline's callbacks that have not fired
                // yet.
                GotoContent(c, c.duration, true);
            } else {
                GotoContent(c, 0.0f, false);
            }
        } else {
            ApplyPlain(c, endsForward ? c.duration : 0.0f);
        }
        if (!c.killed) Finish(c);
    }
    c.killed = true;
    if (!R().updating) Sweep();
}

// Moves ownership of a tween from the top list to the sequence. Only the top list is searched, so
// a tween that already sits in a sequence falls through to the warning at the end. Its id stays in
// byId, and its handle goes on working.
bool NestTween(TweenCore& seq, uint64_t childId, float at) {
    Runner& r = R();
    for (auto& slot : r.top) {
        if (!slot || slot->id != childId) continue;
        TweenCore& child = *slot;
        if (&child == &seq || child.killed || child.complete || child.started) {
            Log::Warning("Only a fresh tween can go into a sequence");
            return false;
        }
        // An endless child would have no end for the sequence to wait for.
        if (child.loops < 0) {
            Log::Warning("An endless tween inside a sequence plays once");
            child.loops = 1;
        }
        child.nested = true;
        std::unique_ptr<TweenCore> owned = std::move(slot);  // the slot is swept later
        // The sequence never shrinks: at duration 2, a child at 1 with total 3 raises it to 4,
        // while one with total 0.5 leaves it at 2.
        seq.duration = std::max(seq.duration, at + owned->Total());
        TweenCore::Child entry;
        entry.tween = std::move(owned);
        entry.at = at;
        seq.children.push_back(std::move(entry));
        if (!r.updating) Sweep();
        return true;
    }
    Log::Warning("A tween that is not running on its own cannot go into a sequence");
    return false;
}

}  // namespace detail

// --- Factories ------------------------------------------------------------------

namespace {

using detail::NewCore;
using detail::TweenCore;

// Common base of the factories that tween a single value. The start and end pair is shared between
// the two closures: capture fills in the start, apply blends from it.
template <typename T>
TweenHandle MakeTo(std::function<T()> get, std::function<void(T)> set, T to, float duration,
                   const Handled* owner) {
    TweenCore& c = NewCore(duration, owner);
    auto st = std::make_shared<std::pair<T, T>>(T{}, to);
    c.capture = [st, get] {
        if (get) st->first = get();
    };
    c.apply = [st, set](float e, float) {
        // Not clamped, so a curve that overshoots carries past the end: from 0 to 10, an e of 1.1
        // writes 11.
        if (set) set(st->first + (st->second - st->first) * e);
    };
    return TweenHandle(c.id);
}

Transform* TransformOf(const Ref<Object>& ref) {
    Object* o = ref.Get();
    return o ? &o->transform() : nullptr;
}

enum class Channel { LocalPosition, LocalEuler, LocalScale };

Vec3 Read(Transform& t, Channel ch) {
    switch (ch) {
        case Channel::LocalPosition: return t.localPosition();
        case Channel::LocalEuler: return t.localEulerAngles();
        case Channel::LocalScale: return t.localScale();
    }
    return Vec3(0.0f);
}

void Write(Transform& t, Channel ch, Vec3 v) {
    switch (ch) {
        case Channel::LocalPosition: t.SetLocalPosition(v); break;
        case Channel::LocalEuler: t.SetLocalEulerAngles(v); break;
        case Channel::LocalScale: t.SetLocalScale(v); break;
    }
}

Vec3 RandomDirection(Vec3 mask) {
    // Draws points in a cube and keeps those inside the unit sphere, so that the corners are not
    // favoured. Very short vectors are refused because scaling them up is imprecise. After 32
    // misses the mask's own direction is used, or zero if no axis is on.
    for (int tries = 0; tries < 32; ++tries) {
        Vec3 v(detail::NextRandom() * 2.0f - 1.0f, detail::NextRandom() * 2.0f - 1.0f,
               detail::NextRandom() * 2.0f - 1.0f);
        v *= mask;
        const float len = glm::length(v);
        if (len > 0.05f && len <= 1.0f) return v / len;
    }
    Vec3 m = mask;
    const float len = glm::length(m);
    return len > 0.0f ? m / len : Vec3(0.0f);
}

// A random direction within `randomness` degrees of `base`.
Vec3 Deviate(Vec3 base, float randomness, Vec3 mask) {
    const Vec3 candidate = RandomDirection(mask);
    const float angle = AngleBetween(base, candidate);
    if (angle <= randomness) return candidate;
    // Turns base by the allowed angle towards the candidate: if the candidate is 120 degrees away
    // and the limit is 90, the result lies 90 degrees along the way. Both vectors respect the
    // mask, so the turn stays within its axes.
    const Vec3 axis = glm::cross(base, candidate);
    // Parallel or opposite vectors give no usable axis.
    if (glm::length(axis) < 1e-5f) return base;
    return Normalized(engine::Rotate(AngleAxis(randomness, axis), base));
}

// Builds a path of random offsets around the start value and walks it in straight lines. The path
// is made in capture, so it is drawn once and later loops repeat it.
TweenHandle MakeShake(Object& o, Channel ch, float duration, Vec3 strength, int vibrato,
                      float randomness, bool fadeOut) {
    TweenCore& c = NewCore(duration, &o);
    c.ease = Ease::Linear;
    struct State {
        Vec3 start{0.0f};
        std::vector<Vec3> points;  // offsets to pass through; the last is zero
    };
    auto st = std::make_shared<State>();
    Ref<Object> ref(&o);
    // Vibrato is points per second: 10 over 0.5 seconds gives 5. At least 2 are needed, one to
    // move to and the closing zero, which also keeps n - 1 from being 0 in the fade.
    const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // Axes with zero strength are left out of the random directions. With strength (2, 0, 0) the
    // shake runs along x alone.
    const Vec3 mask(strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
                    strength.z != 0.0f ? 1.0f : 0.0f);
    c.capture = [st, ref, ch, n, strength, randomness, fadeOut, mask] {
        Transform* t = TransformOf(ref);
        if (!t) return;
        st->start = Read(*t, ch);
        st->points.clear();
        Vec3 dir = RandomDirection(mask);
        for (int i = 0; i < n - 1; ++i) {
            // With 5 points the four offsets get 1, 0.75, 0.5 and 0.25 of the strength.
            const float amp = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
            st->points.push_back(dir * glm::abs(strength) * amp);
            // The next direction is drawn around the opposite of the last one, so the motion
            // swings across the start instead of drifting to one side.
            dir = Deviate(-dir, Clamp(randomness, 0.0f, 180.0f), mask);
        }
        st->points.push_back(Vec3(0.0f));
    };
    c.apply = [st, ref, ch](float e, float) {
        Transform* t = TransformOf(ref);
        if (!t || st->points.empty()) return;
        // Writes the stored start itself, so no rounding error is left behind.
        if (e >= 1.0f) {
            Write(*t, ch, st->start);
            return;
        }
        const float count = static_cast<float>(st->points.size());
        const float s = Clamp01(e) * count;
        // The whole part of s picks the segment, the rest the place in it. With 5 points and e =
        // 0.5, s is 2.5, halfway from points[1] to points[2]; segment 0 leaves from zero offset.
        const size_t i = std::min(st->points.size() - 1, static_cast<size_t>(s));
        const float f = std::min(1.0f, s - static_cast<float>(i));
        const Vec3 from = i == 0 ? Vec3(0.0f) : st->points[i - 1];
        Write(*t, ch, st->start + from + (st->points[i] - from) * f);
    };
    return TweenHandle(c.id);
}

TweenHandle MakePunch(Object& o, Channel ch, Vec3 punch, float duration, int vibrato, float elasticity) {
    TweenCore& c = NewCore(duration, &o);
    c.ease = Ease::Linear;
    auto start = std::make_shared<Vec3>(0.0f);
    Ref<Object> ref(&o);
    c.capture = [start, ref, ch] {
        if (Transform* t = TransformOf(ref)) *start = Read(*t, ch);
    };
    // Number of half waves over the duration, so vibrato 1 gives 1.5: out until e = 2/3, then a
    // swing to the other side.
    const float waves = static_cast<float>(std::max(1, vibrato)) + 0.5f;
    const float elastic = Clamp01(elasticity);
    c.apply = [start, ref, ch, punch, waves, elastic](float e, float) {
        Transform* t = TransformOf(ref);
        if (!t) return;
        // A sine that fades linearly to zero, so the first swing is the strongest.
        float f = (1.0f - e) * std::sin(kPi * e * waves);
        // Elasticity scales only the swings behind the start; at 0 the value never goes there.
        if (f < 0.0f) f *= elastic;
        if (e >= 1.0f) f = 0.0f;
        Write(*t, ch, *start + punch * f);
    };
    return TweenHandle(c.id);
}

TweenHandle MakeRotate(Object& o, Vec3 eulerTo, float duration, RotateMode mode, bool local) {
    TweenCore& c = NewCore(duration, &o);
    Ref<Object> ref(&o);
    struct State {
        Quat startQ = IdentityQuat();
        Vec3 startEuler{0.0f};
    };
    auto st = std::make_shared<State>();
    c.capture = [st, ref, local] {
        Transform* t = TransformOf(ref);
        if (!t) return;
        st->startQ = local ? t->localRotation() : t->rotation();
        st->startEuler = local ? t->localEulerAngles() : t->eulerAngles();
    };
    const Quat endQ = EulerToQuat(eulerTo);
    c.apply = [st, ref, local, mode, eulerTo, endQ](float e, float) {
        Transform* t = TransformOf(ref);
        if (!t) return;
        // Blending the Euler angles keeps whole turns: 0 to 720 spins twice. The quaternion path
        // below knows only the final orientation and takes the short way, so 0 to 350 turns 10
        // degrees back.
        if (mode == RotateMode::FullAngle) {
            const Vec3 angles = st->startEuler + (eulerTo - st->startEuler) * e;
            if (local) {
                t->SetLocalEulerAngles(angles);
            } else {
                t->SetEulerAngles(angles);
            }
            return;
        }
        const Quat q = glm::normalize(glm::slerp(st->startQ, endQ, e));
        if (local) {
            t->SetLocalRotation(q);
        } else {
            t->SetRotation(q);
        }
    };
    return TweenHandle(c.id);
}

}  // namespace

// Like the factories after it, this holds a Ref instead of the reference, because the object may
// be destroyed while the tween is still listed.
TweenHandle Tweens::Move(Object& o, Vec3 to, float duration) {
    Ref<Object> ref(&o);
    return MakeTo<Vec3>([ref] { return ref ? ref->transform().position() : Vec3(0.0f); },
                        [ref](Vec3 v) { if (ref) ref->transform().SetPosition(v); }, to, duration, &o);
}

TweenHandle Tweens::MoveX(Object& o, float to, float duration) {
    Ref<Object> ref(&o);
    return MakeTo<float>([ref] { return ref ? ref->transform().position().x : 0.0f; },
                         [ref](float v) {
                             if (!ref) return;
                             // The position is read anew at each step and only x is replaced, so a
                             // MoveY can run on the same object at the same time.
                             Vec3 p = ref->transform().position();
                             p.x = v;
                             ref->transform().SetPosition(p);
                         },
                         to, duration, &o);
}

TweenHandle Tweens::MoveY(Object& o, float to, float duration) {
    Ref<Object> ref(&o);
    return MakeTo<float>([ref] { return ref ? ref->transform().position().y : 0.0f; },
                         [ref](float v) {
                             if (!ref) return;
                             Vec3 p = ref->transform().position();
                             p.y = v;
                             ref->transform().SetPosition(p);
                         },
                         to, duration, &o);
}

TweenHandle Tweens::LocalMove(Object& o, Vec3 to, float duration) {
    Ref<Object> ref(&o);
    return MakeTo<Vec3>([ref] { return ref ? ref->transform().localPosition() : Vec3(0.0f); },
                        [ref](Vec3 v) { if (ref) ref->transform().SetLocalPosition(v); }, to, duration, &o);
}

TweenHandle Tweens::Scale(Object& o, Vec3 to, float duration) {
    Ref<Object> ref(&o);
    return MakeTo<Vec3>([ref] { return ref ? ref->transform().localScale() : Vec3(1.0f); },
                        [ref](Vec3 v) { if (ref) ref->transform().SetLocalScale(v); }, to, duration, &o);
}

TweenHandle Tweens::Scale(Object& o, float to, float duration) { return Scale(o, Vec3(to), duration); }

TweenHandle Tweens::Rotate(Object& o, Vec3 eulerTo, float duration, RotateMode mode) {
    return MakeRotate(o, eulerTo, duration, mode, false);
}

TweenHandle Tweens::LocalRotate(Object& o, Vec3 eulerTo, float duration, RotateMode mode) {
    return MakeRotate(o, eulerTo, duration, mode, true);
}

// The short parameters are MakeShake's duration, strength, vibrato, randomness and fadeOut, in
// that order.
TweenHandle Tweens::ShakePosition(Object& o, float d, Vec3 s, int v, float r, bool f) {
    return MakeShake(o, Channel::LocalPosition, d, s, v, r, f);
}
TweenHandle Tweens::ShakeRotation(Object& o, float d, Vec3 s, int v, float r, bool f) {
    return MakeShake(o, Channel::LocalEuler, d, s, v, r, f);
}
TweenHandle Tweens::ShakeScale(Object& o, float d, Vec3 s, int v, float r, bool f) {
    return MakeShake(o, Channel::LocalScale, d, s, v, r, f);
}
TweenHandle Tweens::PunchPosition(Object& o, Vec3 p, float d, int v, float e) {
    return MakePunch(o, Channel::LocalPosition, p, d, v, e);
}
TweenHandle Tweens::PunchRotation(Object& o, Vec3 p, float d, int v, float e) {
    return MakePunch(o, Channel::LocalEuler, p, d, v, e);
}
TweenHandle Tweens::PunchScale(Object& o, Vec3 p, float d, int v, float e) {
    return MakePunch(o, Channel::LocalScale, p, d, v, e);
}

// The target is the graphic, not its object, so Kill needs the graphic; KillObject reaches it
// through the components.
TweenHandle Tweens::Colour(UiGraphic& g, Vec4 to, float duration) {
    Ref<UiGraphic> ref(&g);
    return MakeTo<Vec4>([ref] { return ref ? ref->colour : Vec4(1.0f); },
                        [ref](Vec4 v) { if (ref) ref->colour = v; }, to, duration, &g);
}

// Touches alpha alone, whereas Colour writes all four channels. If both run on one graphic, the
// one made later is stepped later and its alpha stands.
TweenHandle Tweens::Fade(UiGraphic& g, float alpha, float duration) {
    Ref<UiGraphic> ref(&g);
    return MakeTo<float>([ref] { return ref ? ref->colour.w : 1.0f; },
                         [ref](float v) { if (ref) ref->colour.w = v; }, alpha, duration, &g);
}

TweenHandle Tweens::Fade(CanvasGroup& g, float alpha, float duration) {
    Ref<CanvasGroup> ref(&g);
    return MakeTo<float>([ref] { return ref ? ref->alpha : 1.0f; },
                         [ref](float v) { if (ref) ref->alpha = v; }, alpha, duration, &g);
}

TweenHandle Tweens::AnchorPos(RectTransform& rt, Vec2 to, float duration) {
    Ref<RectTransform> ref(&rt);
    return MakeTo<Vec2>([ref] { return ref ? ref->anchoredPosition() : Vec2(0.0f); },
                        [ref](Vec2 v) { if (ref) ref->SetAnchoredPosition(v); }, to, duration, &rt);
}

TweenHandle Tweens::SizeDelta(RectTransform& rt, Vec2 to, float duration) {
    Ref<RectTransform> ref(&rt);
    return MakeTo<Vec2>([ref] { return ref ? ref->sizeDelta() : Vec2(0.0f); },
                        [ref](Vec2 v) { if (ref) ref->SetSizeDelta(v); }, to, duration, &rt);
}

TweenHandle Tweens::ScrollHorizontal(ScrollRect& s, float to, float duration) {
    Ref<ScrollRect> ref(&s);
    return MakeTo<float>([ref] { return ref ? ref->horizontalNormalizedPosition() : 0.0f; },
                         [ref](float v) { if (ref) ref->SetHorizontalNormalizedPosition(v); }, to,
                         duration, &s);
}

TweenHandle Tweens::ScrollVertical(ScrollRect& s, float to, float duration) {
    Ref<ScrollRect> ref(&s);
    return MakeTo<float>([ref] { return ref ? ref->verticalNormalizedPosition() : 0.0f; },
                         [ref](float v) { if (ref) ref->SetVerticalNormalizedPosition(v); }, to,
                         duration, &s);
}

TweenHandle Tweens::ScrollNormalized(ScrollRect& s, Vec2 to, float duration) {
    Ref<ScrollRect> ref(&s);
    return MakeTo<Vec2>([ref] { return ref ? ref->normalizedPosition() : Vec2(0.0f); },
                        [ref](Vec2 v) { if (ref) ref->SetNormalizedPosition(v); }, to, duration, &s);
}

TweenHandle Tweens::SliderValue(Slider& s, float to, float duration) {
    Ref<Slider> ref(&s);
    return MakeTo<float>([ref] { return ref ? ref->value() : 0.0f; },
                         [ref](float v) { if (ref) ref->SetValue(v); }, to, duration, &s);
}

TweenHandle Tweens::VisibleCharacters(Label& l, int to, float duration) {
    Ref<Label> ref(&l);
    return MakeTo<float>(
        [ref] {
            if (!ref) return 0.0f;
            // With a negative limit there is no number to count from, so the label's visible
            // character count serves as the start.
            return static_cast<float>(ref->maxVisibleCharacters < 0 ? ref->visibleCharacterCount()
                                                                     : ref->maxVisibleCharacters);
        },
        [ref](float v) { if (ref) ref->maxVisibleCharacters = static_cast<int>(std::lround(v)); },
        static_cast<float>(to), duration, &l);
}

// Without an owner nothing ends the tween early but a kill, so whatever the two functions use must
// last as long as the tween does.
TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float to,
                       float duration, const Handled* owner) {
    return MakeTo<float>(std::move(get), std::move(set), to, duration, owner);
}
TweenHandle Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                       float duration, const Handled* owner) {
    return MakeTo<Vec2>(std::move(get), std::move(set), to, duration, owner);
}
TweenHandle Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                       float duration, const Handled* owner) {
    return MakeTo<Vec3>(std::move(get), std::move(set), to, duration, owner);
}
TweenHandle Tweens::To(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                       float duration, const Handled* owner) {
    return MakeTo<Vec4>(std::move(get), std::move(set), to, duration, owner);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue,
                          const Handled* owner) {
    return MakeTo<float>([from] { return from; }, std::move(onValue), to, duration, owner);
}

TweenSequence Tweens::Sequence() {
    // Starts with no length; the building calls extend it. If it is still empty when first
    // stepped, it completes right then.
    TweenCore& c = NewCore(0.0f, nullptr);
    c.isSequence = true;
    c.ease = Ease::Linear;
    return TweenSequence(c.id);
}

int Tweens::Kill(const Handled* target, bool complete) {
    if (!target) return 0;
    const HandleId id = target->GetHandleId();
    // Ids are gathered first, since each kill may sweep the list or run a callback that changes
    // it. An id that has died meanwhile does nothing. Tweens nested in sequences are not in this
    // list and so are not matched.
    std::vector<uint64_t> ids;
    for (auto& c : detail::R().top) {
        if (c && !c->killed && !c->complete && c->hasTarget && c->target == id) ids.push_back(c->id);
    }
    for (uint64_t i : ids) TweenHandle(i).Kill(complete);
    return static_cast<int>(ids.size());
}

// Tweens made on a component have the component as target, so killing by the object alone would
// miss them.
int Tweens::KillObject(Object& o, bool complete) {
    int n = Kill(&o, complete);
    for (const auto& c : o.Components()) n += Kill(c.get(), complete);
    return n;
}

int Tweens::KillAll(bool complete) {
    std::vector<uint64_t> ids;
    for (auto& c : detail::R().top) {
        if (c && !c->killed && !c->complete) ids.push_back(c->id);
    }
    for (uint64_t i : ids) TweenHandle(i).Kill(complete);
    return static_cast<int>(ids.size());
}

int Tweens::ActiveCount() {
    int n = 0;
    // A sequence counts as one, however many tweens it holds.
    for (auto& c : detail::R().top) n += (c && !c->killed && !c->complete) ? 1 : 0;
    return n;
}

bool Tweens::IsTweening(const Handled* target) {
    if (!target) return false;
    const HandleId id = target->GetHandleId();
    for (auto& c : detail::R().top) {
        if (c && !c->killed && !c->complete && c->hasTarget && c->target == id) return true;
    }
    return false;
}

// The same seed gives the same shakes as long as they first run in the same order, since they
// share one generator.
void Tweens::SeedShakes(uint64_t seed) { detail::R().rng = seed ? seed : 0x9E3779B97F4A7C15ull; }

}  // namespace engine
