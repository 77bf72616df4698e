/*
 * Puts getters and chainable setters over a tween known by id. Each call looks the core up afresh
 * through Core(), so no pointer is held that could outlive the tween; when the lookup gives null,
 * getters return 0 or false and setters just return *this. Set delay and loops before nesting a
 * tween, because NestTween measures its length once.
 */
#include "engine/ui/tween/TweenHandle.h"

namespace engine {

bool TweenHandle::IsActive() const { return Core() != nullptr; }
bool TweenHandle::IsPlaying() const {
    auto* c = Core();
    return c && !c->paused;
}
float TweenHandle::Duration() const {
    auto* c = Core();
    return c ? c->duration : 0.0f;
}
float TweenHandle::Elapsed() const {
    auto* c = Core();
    // Counts up from 0 in backward Yoyo loops as well.
    return c ? c->position : 0.0f;
}
int TweenHandle::CompletedLoops() const {
    auto* c = Core();
    return c ? c->completedLoops : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // Overshoot and period from an earlier call stay in force.
    if (auto* c = Core()) c->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease, float amount, float period) {
    if (auto* c = Core()) {
        c->ease = ease;
        c->overshoot = amount;
        c->period = period;
    }
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* c = Core()) {
        // Step counts delayLeft down, so both are set; once the tween has started the call changes
        // nothing.
        if (!c->started) c->delay = c->delayLeft = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* c = Core()) {
        // -5 becomes -1, 0 becomes 1.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto* c = Core()) c->unscaled = unscaledTime;
    return *this;
}
TweenHandle& TweenHandle::SetTarget(const Handled* target) {
    if (auto* c = Core()) {
        c->hasTarget = target != nullptr;
        c->target = target ? target->GetHandleId() : HandleId{};
    }
    return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    if (auto* c = Core()) c->onStart = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (auto* c = Core()) c->onUpdate = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    if (auto* c = Core()) c->onStepComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* c = Core()) c->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::Pause() {
    // Step tests this before it counts the delay, so a paused tween's delay stands still too.
    if (auto* c = Core()) c->paused = true;
    return *this;
}
TweenHandle& TweenHandle::Play() {
    if (auto* c = Core()) c->paused = false;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto* c = Core()) detail::KillTween(*c, complete);
}

}  // namespace engine
