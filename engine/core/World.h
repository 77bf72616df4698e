#pragma once
// The world runs the game: the clock, the active scene, the routines and
// delayed calls, the scene registry and the frame loop. One frame (Step):
//   1. BeforeFrame hooks (input)
//   2. pending OnStart calls, then fixed steps: for each due 1/120 s step,
//      pending starts, OnFixedStep, AfterFixedStep hooks (physics, triggers)
//   3. pending starts, OnFrame
//   4. routines, then delayed calls
//   5. AfterFrame hooks (tweens, UI)
//   6. OnLateFrame, then Render hooks (the front end draws)
//   7. end of the frame: end-of-frame waits, EndOfFrame hooks, deferred
//      destroys, a requested scene change
// Only one world exists at a time; World::Current() reaches it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// A background scene load. The scene is built, without callbacks, at the
// end of the frame that asked for it; progress then reads 0.9. It becomes
// the active scene at a later end of frame once allowSceneActivation is true.
struct SceneLoad {
    int sceneIndex = -1;
    float progress = 0.0f;           // 0.9 once only the activation is left, 1 when done
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;             // unknown scene, or another load was pending
};

enum class FramePhase { BeforeFrame, AfterFixedStep, AfterFrame, Render, EndOfFrame };

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Clock& clock() { return worldClock; }
    const Clock& clock() const { return worldClock; }
    Scene& activeScene() { return *active; }
    RoutineScheduler& routines() { return scheduler; }
    DelayedCalls& delayedCalls() { return delayed; }

    // Scenes by number.
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    bool HasScene(int index) const { return registry.count(index) > 0; }
    std::string SceneName(int index) const;
    // Loads at the end of this frame.
    void LoadScene(int index);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
    bool IsLoadPending() const;

    // One frame of `unscaledSeconds` real time.
    void Step(double unscaledSeconds);
    int64_t frameCount() const { return worldClock.frame().frameCount; }

    int AddHook(FramePhase phase, std::function<void(const FrameTime&)> fn);
    void RemoveHook(int id);

private:
    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void(const FrameTime&)> fn;
    };
    void RunHooks(FramePhase phase);
    void EndFrame();
    void ActivateScene(std::unique_ptr<Scene> next);
    bool CheckLoadRequest(int index);

    Clock worldClock;
    RoutineScheduler scheduler{worldClock};
    DelayedCalls delayed{worldClock};
    std::unique_ptr<Scene> active;
    std::map<int, Registered> registry;
    std::vector<Hook> hooks;
    int nextHookId = 1;

    int pendingSync = -1;                      // scene to load at the end of the frame
    std::shared_ptr<SceneLoad> pendingAsync;   // background load in progress
    std::unique_ptr<Scene> loading;            // built, waiting for activation
};

}  // namespace engine
