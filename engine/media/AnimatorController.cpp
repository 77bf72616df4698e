/*
 * Builds and searches the lists that describe a state machine, without holding any playing state,
 * which each Animator keeps for itself. The adding calls return the controller for chaining and
 * check neither names nor duplicates; transition targets are looked up when a transition is taken.
 */
#include "engine/media/AnimatorController.h"

namespace engine {

std::shared_ptr<AnimatorController> AnimatorController::Make(std::string name) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    return c;
}

AnimatorController& AnimatorController::AddParameter(std::string name, bool defaultValue) {
    parameters.push_back(AnimatorParameter{std::move(name), defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<AnimationClip> clip, float speed) {
    states.push_back(AnimatorState{std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions) {
    // Order matters: an Animator takes the first transition that fits, so the more specific ones
    // belong first.
    transitions.push_back(
        AnimatorTransition{std::move(from), std::move(to), std::move(conditions)});
    return *this;
}

AnimatorController& AnimatorController::AddExitTransition(
    std::string from, std::string to, float exitTime, std::vector<AnimatorCondition> conditions) {
    transitions.push_back(
        AnimatorTransition{std::move(from), std::move(to), std::move(conditions), true, exitTime});
    return *this;
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states) {
        // The first match wins. The pointer leads into the list, so a later AddState may leave it
        // dangling.
        if (s.name == stateName) return &s;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view paramName) const {
    for (const AnimatorParameter& p : parameters) {
        if (p.name == paramName) return &p;
    }
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty()) {
        // A default name that matches no state falls through to the first state without a warning;
        // null comes back only when there are no states.
        if (const AnimatorState* s = FindState(defaultState)) return s;
    }
    return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
