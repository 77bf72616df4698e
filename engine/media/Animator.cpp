/*
 * Moves one state's playhead per late frame, writes the pose, fires the events the playhead passed
 * and then tries a transition. Every new state is set up by Enter, which resets the time, bumps
 * stateSerial and resolves the clip's paths into targets that ApplyPose reuses. Handlers may call
 * Play or destroy the animator, so the event code compares the handle and stateSerial after each
 * one and passes false up to stop the frame's work.
 */
#include "engine/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// Gives the Vec3 index of a property. The default covers the Z properties; Custom does not reach
// this, since ApplyPose deals with it first.
int AxisOf(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::EulerX:
        case AnimatedProperty::ScaleX:
            return 0;
        case AnimatedProperty::PositionY:
        case AnimatedProperty::EulerY:
        case AnimatedProperty::ScaleY:
            return 1;
        default:
            return 2;
    }
}

bool IsEuler(AnimatedProperty p) {
    return p == AnimatedProperty::EulerX || p == AnimatedProperty::EulerY ||
           p == AnimatedProperty::EulerZ;
}

bool IsPosition(AnimatedProperty p) {
    return p == AnimatedProperty::PositionX || p == AnimatedProperty::PositionY ||
           p == AnimatedProperty::PositionZ;
}

constexpr int kMaxLoopsPerFrame = 16;  // a huge frame fires the events of at most this many loops

}  // namespace

const AnimatorState* Animator::CurrentState() const {
    // The states list is public and may shrink while a state plays, hence the upper bound test.
    // The returned pointer goes stale when the list is reallocated.
    if (!stateOwner || stateIndex < 0 ||
        stateIndex >= static_cast<int>(stateOwner->states.size())) {
        return nullptr;
    }
    return &stateOwner->states[static_cast<size_t>(stateIndex)];
}

float Animator::ClipLength() const {
    const AnimatorState* s = CurrentState();
    // A missing clip and a negative length both give 0, so callers need just one test before they
    // divide.
    return s && s->clip ? std::max(0.0f, s->clip->length) : 0.0f;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* s = CurrentState();
    return s ? s->name : none;
}

float Animator::normalizedTime() const {
    const float len = ClipLength();
    // Not wrapped for loops: 3 s into a 2 s clip reads 1.5, which lets an exit time lie beyond the
    // first loop. A length of 0 reads 1, so the default exit time is met at once.
    return len > 0.0f ? static_cast<float>(time / len) : 1.0f;
}

void Animator::WarnOnce(const std::string& key, const std::string& message) {
    // Keys carry a prefix such as "param:" or "state:", so a parameter and a state of the same
    // name each get their warning. The list is not cleared, even when the animator is switched
    // off.
    if (std::find(warned.begin(), warned.end(), key) != warned.end()) return;
    warned.push_back(key);
    Log::Warning("Animator on '{}': {}", object().name(), message);
}

void Animator::EnsureValues() {
    // The values are this animator's own copy, since the controller may be shared. A new
    // controller drops the old values and starts from its defaults; parameters added to the same
    // controller later are not picked up here.
    if (valuesFor == controller.get()) return;
    values.clear();
    if (controller) {
        for (const AnimatorParameter& p : controller->parameters)
            values.emplace_back(p.name, p.defaultValue);
    }
    valuesFor = controller.get();
}

void Animator::SetBool(std::string_view name, bool value) {
    EnsureValues();
    for (auto& [key, v] : values) {
        if (key == name) {
            v = value;
            return;
        }
    }
    WarnOnce("param:" + std::string(name),
             fmt::format("no parameter '{}' in controller '{}'", name,
                         controller ? controller->name : std::string("(none)")));
}

bool Animator::GetBool(std::string_view name) const {
    // A const method cannot refresh the copy, so when it belongs to another controller the new
    // one's default is read instead. An unknown name reads false, and so a condition that wants
    // false holds for it.
    if (valuesFor == controller.get()) {
        for (const auto& [key, v] : values) {
            if (key == name) return v;
        }
    } else if (controller) {
        if (const AnimatorParameter* p = controller->FindParameter(name)) return p->defaultValue;
    }
    return false;
}

void Animator::Play(std::string_view stateName, float normalizedStart) {
    if (controller) {
        for (size_t i = 0; i < controller->states.size(); ++i) {
            if (controller->states[i].name == stateName) {
                EnsureValues();
                // Naming the state that already plays restarts it, as Enter does not compare the
                // two.
                Enter(static_cast<int>(i), normalizedStart);
                return;
            }
        }
    }
    WarnOnce("state:" + std::string(stateName),
             fmt::format("no state '{}' in controller '{}'", stateName,
                         controller ? controller->name : std::string("(none)")));
}

void Animator::AddEventHandler(std::string name, EventHandler handler) {
    for (auto& [key, fn] : handlers) {
        if (key == name) {
            fn = std::move(handler);
            return;
        }
    }
    handlers.emplace_back(std::move(name), std::move(handler));
}

void Animator::RemoveEventHandler(std::string_view name) {
    std::erase_if(handlers, [&](const auto& h) { return h.first == name; });
}

void Animator::BindProperty(std::string name, std::function<void(float)> setter) {
    for (auto& [key, fn] : customs) {
        if (key == name) {
            fn = std::move(setter);
            return;
        }
    }
    customs.emplace_back(std::move(name), std::move(setter));
}

void Animator::Enter(int index, float normalizedStart) {
    // Shares ownership, so the playing state stays valid when the controller field is replaced;
    // OnLateFrame notices the difference and switches over.
    stateOwner = controller;
    stateIndex = index;
    ++stateSerial;
    atStart = true;
    const float len = ClipLength();
    // The start is given in clip lengths: 0.5 on a 2 s clip begins at 1 s. Negative starts count
    // as 0.
    time = len > 0.0f ? static_cast<double>(std::max(0.0f, normalizedStart)) * len : 0.0;

    targets.clear();
    bindingTarget.clear();
    const AnimatorState* s = CurrentState();
    if (!s || !s->clip) return;
    for (const AnimationBinding& b : s->clip->bindings) {
        if (b.property == AnimatedProperty::Custom) {
            // Each binding pushes exactly one entry, -1 included, because ApplyPose uses the
            // binding's index to look up its slot.
            bindingTarget.push_back(-1);
            continue;
        }
        Object* target = &object();
        if (!b.path.empty()) {
            Transform* found = transform().Find(b.path);
            if (!found) {
                WarnOnce("path:" + b.path, fmt::format("clip '{}' animates '{}', which is not "
                                                       "a child",
                                                       s->clip->name, b.path));
                bindingTarget.push_back(-1);
                continue;
            }
            target = &found->object();
        }
        int slot = -1;
        for (size_t i = 0; i < targets.size(); ++i) {
            // Bindings of the same object share one slot, so its resting angles are taken once and
            // its Euler axes can be written together.
            if (targets[i].object.Get() == target) slot = static_cast<int>(i);
        }
        if (slot < 0) {
            targets.push_back(
                Target{Ref<Object>(target), target->transform().localEulerAngles(), false});
            slot = static_cast<int>(targets.size() - 1);
        }
        if (IsEuler(b.property)) targets[static_cast<size_t>(slot)].keysEuler = true;
        bindingTarget.push_back(slot);
    }
    // Shows the first pose at once instead of waiting for the next late frame.
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimatorState* s = CurrentState();
    // The counts differ when bindings were added or removed after the state was entered. The pose
    // is then left alone until a state is entered again, since the slots no longer match.
    if (!s || !s->clip || s->clip->bindings.size() != bindingTarget.size()) return;
    const AnimationClip& clip = *s->clip;
    const float len = std::max(0.0f, clip.length);
    float at = static_cast<float>(time);
    // time itself keeps growing. At 5 s, a looping 2 s clip is sampled at 1 s and a clip that does
    // not loop holds its pose at 2 s.
    if (len > 0.0f)
        at = clip.loop ? static_cast<float>(std::fmod(time, static_cast<double>(len)))
                       : std::min(at, len);

    // Euler axes are gathered per target and written once, so unkeyed axes
    // keep the angles the state began with.
    for (size_t i = 0; i < clip.bindings.size(); ++i) {
        const AnimationBinding& b = clip.bindings[i];
        const float v = b.curve.Evaluate(at);
        if (b.property == AnimatedProperty::Custom) {
            bool bound = false;
            for (auto& [key, fn] : customs) {
                // An empty setter counts as unbound and leads to the warning below.
                if (key == b.customName && fn) {
                    fn(v);
                    bound = true;
                }
            }
            if (!bound) {
                WarnOnce("custom:" + b.customName,
                         fmt::format("clip '{}' animates '{}', which nothing bound", clip.name,
                                     b.customName));
            }
            continue;
        }
        const int slot = bindingTarget[i];
        if (slot < 0) continue;
        Object* o = targets[static_cast<size_t>(slot)].object.Get();
        // The object may have gone since the state began; its bindings are then skipped and the
        // others go on.
        if (!o) continue;
        Transform& tr = o->transform();
        const int a = AxisOf(b.property);
        if (IsPosition(b.property)) {
            // Reads the whole vector and changes one axis, so position axes without a curve can
            // still be moved by other code. Scale works the same way.
            Vec3 p = tr.localPosition();
            p[a] = v;
            tr.SetLocalPosition(p);
        } else if (IsEuler(b.property)) {
            continue;  // below, per target
        } else {
            Vec3 sc = tr.localScale();
            sc[a] = v;
            tr.SetLocalScale(sc);
        }
    }
    for (size_t slot = 0; slot < targets.size(); ++slot) {
        Target& t = targets[slot];
        Object* o = t.object.Get();
        if (!t.keysEuler || !o) continue;
        // Starts from the resting angles, not the present ones. With a rest of (10, 20, 30) and
        // only Y keyed to 90, the result is (10, 90, 30) in each frame, whatever other code did to
        // X and Z. Objects without Euler curves are not turned at all.
        Vec3 e = t.restEuler;
        for (size_t i = 0; i < clip.bindings.size(); ++i) {
            const AnimationBinding& b = clip.bindings[i];
            if (bindingTarget[i] == static_cast<int>(slot) && IsEuler(b.property)) {
                e[AxisOf(b.property)] = b.curve.Evaluate(at);
            }
        }
        o->transform().SetLocalEulerAngles(e);
    }
}

// Fires the events after lo and up to and including hi; lo itself counts only with inclusiveLo.
// Windows that meet therefore fire a shared event once: one at 0.5 belongs to (0, 0.5], not to
// (0.5, 1]. On false the animator may no longer exist, so callers must return without touching a
// member.
bool Animator::FireWindow(const AnimationClip& clip, double lo, double hi, bool inclusiveLo) {
    // Taken before any handler runs, because the animator cannot be asked for it once a handler
    // has destroyed it.
    const HandleId self = GetHandleId();
    const uint64_t serial = stateSerial;
    for (const AnimationEvent& e : clip.events) {
        const double t = e.time;
        if (t > hi) break;  // events are in time order
        if (t < lo || (t == lo && !inclusiveLo)) continue;
        // A copy, since the handler may remove or replace itself, or add others and so move the
        // list, while it runs.
        EventHandler handler;
        for (const auto& [key, fn] : handlers) {
            if (key == e.functionName) handler = fn;
        }
        if (!handler) {
            WarnOnce("event:" + e.functionName,
                     fmt::format("clip '{}' calls '{}' at {} s, but no handler has that name",
                                 clip.name, e.functionName, e.time));
            continue;
        }
        AnimationEvent copy = e;  // the handler may change the clip
        handler(copy);
        // The lookup must come first: stateSerial may be read only if this animator still exists.
        if (Handled::Lookup(self) != this || stateSerial != serial) return false;
    }
    return true;
}

bool Animator::FireEvents(double from, double to, bool inclusiveFrom) {
    const AnimatorState* s = CurrentState();
    // Time that runs backwards, as with a negative speed, fires nothing.
    if (!s || !s->clip || s->clip->events.empty() || to < from) return true;
    std::shared_ptr<AnimationClip> clip = s->clip;  // kept alive while handlers run
    const double len = std::max(0.0f, clip->length);
    if (!clip->loop || len <= 0.0) {
        // Without looping the window ends at the clip's length, so later events do not fire and a
        // finished clip fires nothing more. A clip of length 0 has no such end.
        const double hi = len > 0.0 ? std::min(to, len) : to;
        if (from > hi) return true;
        return FireWindow(*clip, from, hi, inclusiveFrom);
    }
    // Splits the span into one window per loop. For a 2 s clip going from 3.5 to 4.5, first is 1
    // and last is 2, which gives (1.5, 2] and then [0, 0.5]. Events at the very end and the very
    // start both fire on the way round.
    int64_t first = static_cast<int64_t>(std::floor(from / len));
    const int64_t last = static_cast<int64_t>(std::floor(to / len));
    bool inclusive = inclusiveFrom;
    // Drops the oldest loops and keeps the newest. With a 1 s clip going from 2.5 to 40.2, first
    // moves from 2 to 24, and loops 24 to 39 fire whole, followed by the first 0.2 s of loop 40.
    // The new start was not played before, so it is inclusive.
    if (last - first > kMaxLoopsPerFrame) {
        first = last - kMaxLoopsPerFrame;
        from = static_cast<double>(first) * len;
        inclusive = true;
    }
    for (int64_t k = first; k <= last; ++k) {
        const double base = static_cast<double>(k) * len;
        const double lo = k == first ? from - base : 0.0;
        const double hi = k == last ? to - base : len;
        if (!FireWindow(*clip, lo, hi, k == first ? inclusive : true)) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    if (!stateOwner) return false;
    const std::string& current = currentStateName();
    for (const AnimatorTransition& tr : stateOwner->transitions) {
        // A transition from any state is skipped when it leads to the current one, or it would
        // restart that state each frame. One with a named start may lead back to itself.
        if (tr.from.empty() ? tr.to == current : tr.from != current) continue;
        bool holds = true;
        for (const AnimatorCondition& c : tr.conditions) {
            if (GetBool(c.parameter) != c.value) holds = false;
        }
        // Without conditions, holds stays true and the exit time alone decides. An exit time of
        // 1.5 on a 2 s clip is reached 3 s into the state.
        if (!holds || (tr.hasExitTime && normalizedTime() < tr.exitTime)) continue;
        for (size_t i = 0; i < stateOwner->states.size(); ++i) {
            if (stateOwner->states[i].name == tr.to) {
                Enter(static_cast<int>(i), 0.0f);
                // At most one transition is taken per call. Time played past the exit time is not
                // carried over; the new state starts at 0.
                return true;
            }
        }
        WarnOnce("state:" + tr.to,
                 fmt::format("a transition leads to '{}', which is no state", tr.to));
    }
    return false;
}

void Animator::Advance(float dt) {
    const AnimatorState* s = CurrentState();
    if (!s) return;
    const double from = time;
    // Both speeds multiply: a dt of 0.02 with speed 2 and a state speed of 0.5 adds 0.02 s.
    time += static_cast<double>(dt) * speed * s->speed;
    const bool inclusive = atStart;
    // Cleared before handlers run, so a Play called from one can set it again for its new state.
    atStart = false;
    const uint64_t serial = stateSerial;
    // The pose is written before the events, so handlers see the object where the playhead now is.
    ApplyPose();
    if (!FireEvents(from, time, inclusive)) return;  // a handler changed the state or destroyed us
    // A custom setter run by ApplyPose may have called Play; the state it chose is not tested for
    // transitions until the next frame.
    if (stateSerial == serial) TryTransition();
}

void Animator::EnterDefault() {
    EnsureValues();
    // A state already chosen by Play is kept.
    if (CurrentState() || !controller) return;
    if (const AnimatorState* def = controller->DefaultState()) {
        // DefaultState returns a pointer into the states list, so the difference from its start is
        // the index.
        Enter(static_cast<int>(def - controller->states.data()), 0.0f);
    }
}

void Animator::OnEnable() { EnterDefault(); }

void Animator::OnLateFrame(const FrameTime& t) {
    EnsureValues();
    if (stateOwner != controller) {
        // The old state must be dropped first, as EnterDefault does nothing while one plays. If
        // the new controller is null, nothing plays and Advance returns at once.
        stateIndex = -1;
        stateOwner.reset();
        EnterDefault();
    }
    Advance(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::OnDisable() {
    // Without a state, the next OnEnable enters the default one. Handlers and bound setters stay
    // registered.
    stateIndex = -1;
    stateOwner.reset();
    targets.clear();
    bindingTarget.clear();
}

}  // namespace engine
