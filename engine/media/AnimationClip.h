#pragma once
// One animation: curves over `length` seconds that key transform properties
// of the animated object or its children (found by a '/' path of names, ""
// for the object itself) or named custom values, and events that call a
// method by name when the playhead reaches their time. A clip with neither
// is a plain duration. States of an AnimatorController play clips.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Curve.h"

namespace engine {

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,  // local position, metres
    EulerX,
    EulerY,
    EulerZ,  // local Euler angles, degrees
    ScaleX,
    ScaleY,
    ScaleZ,  // local scale
    Custom,  // a value bound with Animator::BindProperty
};

struct AnimationBinding {
    std::string path;  // child path from the animated object; "" for the object
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string customName;  // for Custom
    Curve curve;             // time in seconds
};

struct AnimationEvent {
    float time = 0.0f;         // seconds into the clip
    std::string functionName;  // the handler Animator::AddEventHandler registered
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationBinding> bindings;
    std::vector<AnimationEvent> events;  // kept in time order

    static std::shared_ptr<AnimationClip> Make(std::string name, float length, bool loop = false);

    AnimationClip& Animate(std::string path, AnimatedProperty property, Curve curve);
    AnimationClip& AnimateCustom(std::string customName, Curve curve);
    AnimationClip& AddEvent(AnimationEvent event);
    AnimationClip& AddEvent(float time, std::string functionName);
};

}  // namespace engine
