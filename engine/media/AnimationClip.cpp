/*
 * Builds a clip through chained calls, each of which returns the clip itself. Bindings keep the
 * order they were added in, while events are sorted by time as they arrive.
 */
#include "engine/media/AnimationClip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Make(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
}

AnimationClip& AnimationClip::Animate(std::string path, AnimatedProperty property, Curve curve) {
    bindings.push_back(AnimationBinding{std::move(path), property, {}, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AnimateCustom(std::string customName, Curve curve) {
    bindings.push_back(
        AnimationBinding{{}, AnimatedProperty::Custom, std::move(customName), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // Animator::FireWindow stops at the first event past its window, so the order must hold.
    // Events with equal times keep their order of arrival: with 0.2, 0.5 and 0.8 present, another
    // 0.5 goes in just before 0.8.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    return AddEvent(std::move(e));
}

}  // namespace engine
