#pragma once
// Plays an AnimatorController on its object: the current state's clip moves
// the object and its children, bool parameters set by the game pick the
// transitions, and animation events call handlers registered by method name
// (an event whose name has no handler logs once). Switching on starts the
// default state (unless Play chose one meanwhile); switching off forgets
// the state but keeps the parameters. Steps in OnLateFrame, after every
// OnFrame and routine, so a parameter set anywhere in a frame counts in that
// frame; with unscaledTime it runs on real time (panels of a paused game).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/media/AnimatorController.h"

namespace engine {

class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;         // multiplies every state's speed
    bool unscaledTime = false;  // true: real time, untouched by the time scale

    Animator() = default;
    // With the controller in place before the object's OnEnable; a
    // controller set later starts at the next frame.
    explicit Animator(std::shared_ptr<AnimatorController> controller)
        : controller(std::move(controller)) {}

    // Unknown names log once each and change nothing; GetBool reads false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Enters a state now, at `normalizedTime` clip lengths (its events from
    // there on still fire). An unknown state logs and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0.0f);

    const std::string& currentStateName() const;  // "" while no state plays
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    float stateTime() const { return static_cast<float>(time); }  // seconds since the state began
    float normalizedTime() const;  // clip lengths played; 1 for a state without a clip

    // `name` is the event's functionName. A second handler for a name replaces the first.
    void AddEventHandler(std::string name, EventHandler handler);
    void RemoveEventHandler(std::string_view name);
    // Receives the values of Custom curves named `name`.
    void BindProperty(std::string name, std::function<void(float)> setter);

private:
    struct Target {
        Ref<Object> object;
        Vec3 restEuler{0.0f};  // Euler angles when the state began, for unkeyed axes
        bool keysEuler = false;
    };

    std::shared_ptr<AnimatorController> stateOwner;  // the controller `stateIndex` is in
    int stateIndex = -1;                             // -1 while no state plays
    double time = 0.0;                               // seconds since the state began
    bool atStart = true;                             // events at the start time have not fired yet
    uint64_t stateSerial = 0;                        // bumped on every state change
    std::vector<std::pair<std::string, bool>> values;
    const AnimatorController* valuesFor = nullptr;
    std::vector<std::pair<std::string, EventHandler>> handlers;
    std::vector<std::pair<std::string, std::function<void(float)>>> customs;
    std::vector<Target> targets;
    std::vector<int> bindingTarget;  // target index per binding of the clip, -1 for none
    std::vector<std::string> warned;

    const AnimatorState* CurrentState() const;
    float ClipLength() const;
    void EnsureValues();
    void EnterDefault();  // when no state plays
    void Enter(int index, float normalizedStart);
    void Advance(float dt);
    bool FireEvents(double from, double to, bool inclusiveFrom);
    bool FireWindow(const AnimationClip& clip, double lo, double hi, bool inclusiveLo);
    void ApplyPose();
    bool TryTransition();
    void WarnOnce(const std::string& key, const std::string& message);
    // Lifecycle
    void OnEnable() override;
    void OnLateFrame(const FrameTime& t) override;
    void OnDisable() override;
};

}  // namespace engine
