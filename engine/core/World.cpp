/*
 * Runs the frame loop and swaps scenes at its end, so that no scene is replaced while its own
 * callbacks are running. Load requests only leave a mark in pendingSync or pendingAsync, and
 * EndFrame acts on it after the end-of-frame waits, hooks and deferred destroys. At most one of
 * the two marks is set at a time, because CheckLoadRequest refuses a request while either is
 * pending. Hooks are called from fixed points of Step and EndFrame, in the order they were added.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* current = nullptr;
}

World::World() {
    if (current) Log::Error("A second world was made; the newest one is now current");
    current = this;
    // Built after current is set, so code run by the scene can already reach World::Current().
    // From here on the active pointer always holds a scene.
    active = std::make_unique<Scene>(*this, -1, "Empty");
}

World::~World() {
    if (loading) loading->DestroyEverything();
    loading.reset();
    active->DestroyEverything();
    active.reset();
    // Cleared last, so code run by the teardown above can still call World::Current(). The test
    // keeps an older world from clearing the entry of a newer one.
    if (current == this) current = nullptr;
}

World& World::Current() {
    if (!current) {
        // Only a programming error gets here: every caller runs inside a world's frame.
        Log::Error("World::Current() called with no world");
        std::abort();
    }
    return *current;
}

bool World::HasCurrent() { return current != nullptr; }

void World::RegisterScene(int index, std::string name, SceneBuilder builder) {
    registry[index] = Registered{std::move(name), std::move(builder)};
}

std::string World::SceneName(int index) const {
    auto it = registry.find(index);
    return it == registry.end() ? std::string() : it->second.name;
}

bool World::IsLoadPending() const { return pendingSync >= 0 || pendingAsync != nullptr; }

bool World::CheckLoadRequest(int index) {
    if (!HasScene(index)) {
        Log::Error("Scene {} is not registered; the load is skipped", index);
        return false;
    }
    if (IsLoadPending()) {
        Log::Warning("Scene {} requested while another scene load is pending; ignored", index);
        return false;
    }
    return true;
}

void World::LoadScene(int index) {
    if (!CheckLoadRequest(index)) return;
    pendingSync = index;
}

// A refused request still returns a load, with failed set and isDone left false, so a caller that
// waits must look at both.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(int index) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneIndex = index;
    if (!CheckLoadRequest(index)) {
        load->failed = true;
        return load;
    }
    pendingAsync = load;
    return load;
}

int World::AddHook(FramePhase phase, std::function<void(const FrameTime&)> fn) {
    int id = nextHookId++;
    hooks.push_back(Hook{id, phase, std::move(fn)});
    return id;
}

void World::RemoveHook(int id) {
    // The entry stays with an empty function instead of being erased, because RunHooks may be
    // walking the list by index at this moment.
    for (Hook& h : hooks) {
        if (h.id == id) h.fn = nullptr;
    }
}

void World::RunHooks(FramePhase phase) {
    const FrameTime& t = worldClock.now();
    // The size is read again on each turn, so a hook added during the pass for the same phase
    // still runs in it. The copy below keeps a function alive while it removes itself.
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].phase != phase || !hooks[i].fn) continue;
        auto fn = hooks[i].fn;  // a hook may add or remove hooks
        fn(t);
    }
}

void World::Step(double unscaledSeconds) {
    worldClock.BeginFrame(unscaledSeconds);
    RunHooks(FramePhase::BeforeFrame);
    active->RunPendingStarts();
    while (worldClock.BeginFixedStep()) {
        // Repeated within the loop so that objects made by one fixed step are started before the
        // next one.
        active->RunPendingStarts();
        active->FixedStep(worldClock.now());
        RunHooks(FramePhase::AfterFixedStep);
    }
    worldClock.EndFixedSteps();
    active->RunPendingStarts();
    active->Frame(worldClock.now());
    scheduler.ResumeFrameWaits();
    delayed.RunDue();
    RunHooks(FramePhase::AfterFrame);
    active->LateFrame(worldClock.now());
    RunHooks(FramePhase::Render);
    EndFrame();
}

void World::EndFrame() {
    scheduler.ResumeEndOfFrameWaits();
    RunHooks(FramePhase::EndOfFrame);
    active->ProcessDestroys();

    if (pendingSync >= 0) {
        int index = pendingSync;
        // Cleared before the build, so a load requested by the old scene's teardown or the new
        // builder is accepted and waits for the next end of frame.
        pendingSync = -1;
        auto next = std::make_unique<Scene>(*this, index, registry[index].name);
        // The old scene goes first, so no callback of the new one sees it.
        active->DestroyEverything();
        active = std::move(next);
        active->BeginBuild();
        registry[index].builder(*active);
        active->EndBuild();
        Log::Info("Scene {} '{}' loaded", index, active->name());
    } else if (pendingAsync) {
        // Build and activation are separate branches, so they take two frames at least: a load
        // asked for in frame 10 is built at the end of frame 10 and activated at the end of frame
        // 11 at the earliest. pendingAsync stays set all that time, and other loads are refused.
        if (!loading) {
            int index = pendingAsync->sceneIndex;
            loading = std::make_unique<Scene>(*this, index, registry[index].name);
            loading->BeginBuild();  // held: no callbacks until activation
            registry[index].builder(*loading);
            pendingAsync->progress = 0.9f;
        } else if (pendingAsync->allowSceneActivation) {
            active->DestroyEverything();
            active = std::move(loading);
            active->EndBuild();
            pendingAsync->progress = 1.0f;
            pendingAsync->isDone = true;
            Log::Info("Scene {} '{}' loaded", active->buildIndex(), active->name());
            pendingAsync.reset();
        }
    }
    active->Compact();
}

}  // namespace engine
