#pragma once
// The states an Animator moves through: each plays a clip; transitions go
// from one state (or from any state) to another when all their bool
// conditions hold and, when they wait for it, the state has played up to
// their exit time. The notice panel's "isNotif", the hold buttons and the
// flyer's hands are made of these. Shared by every animator that uses it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AnimationClip.h"

namespace engine {

struct AnimatorParameter {
    std::string name;
    bool defaultValue = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // null: a state that is over at once
    float speed = 1.0f;
};

struct AnimatorCondition {
    std::string parameter;
    bool value = true;  // the condition holds while the parameter has this value
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (never into the state already playing)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // in clip lengths played since the state was entered
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // tried in this order
    std::string defaultState;                     // empty: the first state

    static std::shared_ptr<AnimatorController> Make(std::string name);

    AnimatorController& AddParameter(std::string name, bool defaultValue = false);
    AnimatorController& AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                 float speed = 1.0f);
    AnimatorController& AddTransition(std::string from, std::string to,
                                      std::vector<AnimatorCondition> conditions);
    // Waits for the exit time (in clip lengths) besides the conditions.
    AnimatorController& AddExitTransition(std::string from, std::string to, float exitTime = 1.0f,
                                          std::vector<AnimatorCondition> conditions = {});

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const AnimatorState* DefaultState() const;
};

}  // namespace engine
