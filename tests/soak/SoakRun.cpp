/*
 * Plays one seeded session of the game and reports its peaks and faults. RunSoak puts the
 * process-wide services into a known state, loads scene 0, then on each frame lets SoakPlayer feed
 * the input, runs the frame and holds its work, live counts, log lines and balances against the
 * settings. Faults are gathered in the report and not thrown, so one run can show several. The
 * services are reset again at the end, which lets runs follow one another in a process, but they
 * must not overlap.
 */
#include "tests/soak/SoakRun.h"

#include <fmt/format.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Input.h"
#include "engine/services/AppControl.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/Vibrator.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/soak/SoakPlayer.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

constexpr double kFrame = 1.0 / 120.0;  // the game's frame, seconds

// Heap allocations, counted by the sanitizers' allocator (the soak runs
// under them): the same input makes the same count on any machine, which
// is the frame's work where no CPU counter is to be had. The hooks are
// absent, and nothing is counted, in a build without sanitizers.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*))
    __attribute__((weak));

// Only ever grows, so readers take differences. It counts allocations from all threads, unlike
// InstructionCounter, which follows one. Relaxed order is enough because no other data is
// published through it.
std::atomic<int64_t> allocations{0};

void CountMalloc(const volatile void*, size_t) { allocations.fetch_add(1, std::memory_order_relaxed); }
// The install call takes a pair of hooks; frees are not measured.
void CountFree(const volatile void*) {}

// The static makes the installation happen once per process, so a second RunSoak does not add the
// hook again and count each allocation twice. The weak symbol is null without a sanitizer, so its
// address is tested before the call.
bool CountAllocations() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                  __sanitizer_install_malloc_and_free_hooks(CountMalloc, CountFree) != 0;
    return installed;
}

// CPU instructions this thread runs in user space, from the kernel's
// counter: the same input costs the same count, whatever else the machine
// is doing. Unavailable in some containers; then nothing is counted.
class InstructionCounter {
public:
    // The arguments 0 and -1 mean the calling thread on whichever CPU it runs. The zeroed attr
    // leaves the disabled flag off, so counting starts at the open and is never reset; callers
    // subtract two readings. A refused call leaves fd at -1. Build the counter on the thread that
    // will run the frames.
    InstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd >= 0) close(fd);
    }
    // A copy would close the same descriptor twice.
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool available() const { return fd >= 0; }
    // Without a counter each reading is 0, so the differences are 0 as well and callers can
    // subtract without asking first.
    int64_t Read() const {
        int64_t value = 0;
        if (fd < 0 || read(fd, &value, sizeof(value)) != static_cast<ssize_t>(sizeof(value))) return 0;
        return value;
    }

private:
    int fd = -1;
};

// Looks for each fragment anywhere in the line, case included; with no fragments, no line is
// expected.
bool Expected(const std::string& text, const std::vector<std::string>& expected) {
    for (const std::string& e : expected) {
        if (text.find(e) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// Time comes from the frame count: 21600 frames at 1/120 s are 180 s, shown as 3.0 minutes. A
// measure that was not counted is named as such, since its peak of 0 would otherwise read as a
// result.
std::string SoakReport::Summary() const {
    std::string s = fmt::format("{} frames ({:.1f} simulated minutes)", frames, frames * kFrame / 60.0);
    for (auto [scene, times] : scenesEntered) s += fmt::format(", scene {} entered {}x", scene, times);
    s += fmt::format(", {} matches left by the time limit, {} quit requests ignored", matchesLeftByTime,
                     quitRequests);
    s += fmt::format("\n  peaks: {} live objects, {} routines, {} delayed calls, {} tweens", peakLiveObjects,
                     peakRoutines, peakDelayedCalls, peakTweens);
    if (instructionsCounted) {
        s += fmt::format("\n  peak instructions: {:.1f} M in a frame, {:.1f} M building a scene",
                         peakFrameInstructions / 1e6, peakLoadInstructions / 1e6);
    } else {
        s += "\n  instructions not counted (no CPU counter here)";
    }
    if (allocationsCounted) {
        s += fmt::format(", peak allocations: {} in a frame, {} building a scene", peakFrameAllocations,
                         peakLoadAllocations);
    } else {
        s += ", allocations not counted (no sanitizers)";
    }
    s += fmt::format(", {} warnings\n  gestures:", warnings);
    for (const auto& [kind, n] : gestures) s += fmt::format(" {} {}", kind, n);
    return s;
}

SoakReport RunSoak(const SoakSettings& settings) {
    SoakReport report;
    // Declared first so that it is destroyed last, after the store kept inside it has been closed.
    TempDir data;
    PreferenceStore::Open(data.path() / PreferenceStore::kFileName);
    game::SimpleMapMenu::ResetConfiguration();
    game::Menu::isStoryGame = false;
    game::Menu::isCostumGame = false;
    AppControl::Reset();
    UrlOpener::Install(std::make_unique<RecordingUrlOpener>());
    Vibrator::Install(std::make_unique<RecordingVibrator>());
    Input::Get().Reset();
    // Comes before the first scene is built, so random draws made during the build repeat too. The
    // player has a generator of its own, started from the same seed.
    Random::Seed(settings.seed);

    // Starts before the harness, so lines logged while the first scene is built are also checked,
    // after the first played frame.
    LogCapture log;
    size_t logSeen = 0;
    SoakPlayer player(settings.seed);
    InstructionCounter counter;
    report.instructionsCounted = counter.available();
    report.allocationsCounted = CountAllocations();
    {
        // The harness has a block of its own so that the world is gone before the services it may
        // use are taken away below.
        SceneHarness h;
        game::RegisterGameScenes(h.world(), settings.contentDir);
        h.world().LoadScene(0);
        // A frame of no length lets the requested load happen before the loop, so building the
        // first menu is not measured.
        h.RunFrame(0.0);
        // The end-of-frame hooks run after the frame's own work and before
        // the scene change it asked for: the point between the two measures.
        int64_t instructionsAtEnd = 0;
        int64_t allocationsAtEnd = 0;
        const int endHook = h.world().AddHook(FramePhase::EndOfFrame, [&](const FrameTime&) {
            instructionsAtEnd = counter.Read();
            allocationsAtEnd = allocations.load(std::memory_order_relaxed);
        });

        // Rounded because 1/120 has no exact binary form and the quotient may fall just short of a
        // whole number: 0.25 minutes must give 1800 frames, not 1799.
        const int64_t total = std::llround(settings.minutes * 60.0 / kFrame);
        // Differs from the first scene's index, so the opening menu counts as one entry and a
        // return to it as the second.
        int lastScene = -1;
        int64_t sceneSince = 0;
        // Records the fault and lets the run go on; only the test at the end of the loop stops it.
        auto fault = [&](const std::string& what) {
            report.faults.push_back(fmt::format("frame {} ({:.2f} s, scene {}): {}\n  recent actions:\n{}",
                                                report.frames, report.frames * kFrame,
                                                h.scene().buildIndex(), what, player.RecentActions()));
        };
        for (; report.frames < total; ++report.frames) {
            const int scene = h.scene().buildIndex();
            // Goes by the index alone, so a scene that is loaded again over itself is no new entry
            // and keeps its clock.
            if (scene != lastScene) {
                ++report.scenesEntered[scene];
                lastScene = scene;
                sceneSince = report.frames;
            }
            // At the default 90 s a match is left after about 10800 frames. The menu, scene 0, has
            // no limit, and a load already pending is left to finish.
            if (scene != 0 && (report.frames - sceneSince) * kFrame > settings.maxMatchSeconds &&
                !h.world().IsLoadPending()) {
                // A match nobody ends: back to the menu, as the player's back action.
                ++report.matchesLeftByTime;
                h.world().LoadScene(0);
            }

            // Read before BeforeFrame, so the player's own scene search and raycasts count towards
            // the frame.
            const int64_t instructionsBefore = counter.Read();
            const int64_t allocationsBefore = allocations.load(std::memory_order_relaxed);
            player.BeforeFrame(h.world());
            h.RunFrame(kFrame);
            // The hook's reading splits the work in two: with 100 before, 160 at the hook and 200
            // after, the frame took 60 and the load 40. When no scene changes, the load part is
            // just what remains of RunFrame after the hook.
            const int64_t frameInstructions = instructionsAtEnd - instructionsBefore;
            const int64_t loadInstructions = counter.Read() - instructionsAtEnd;
            const int64_t frameAllocations = allocationsAtEnd - allocationsBefore;
            const int64_t loadAllocations = allocations.load(std::memory_order_relaxed) - allocationsAtEnd;
            report.peakFrameInstructions = std::max(report.peakFrameInstructions, frameInstructions);
            report.peakLoadInstructions = std::max(report.peakLoadInstructions, loadInstructions);
            report.peakFrameAllocations = std::max(report.peakFrameAllocations, frameAllocations);
            report.peakLoadAllocations = std::max(report.peakLoadAllocations, loadAllocations);
            // A measure that was not counted is never judged, and work equal to the bound still
            // passes.
            auto bound = [&](bool counted, int64_t work, int64_t most, const char* what) {
                if (counted && work > most) fault(fmt::format("{} {} (bound {})", what, work, most));
            };
            bound(report.instructionsCounted, frameInstructions, settings.maxFrameInstructions,
                  "one frame ran instructions:");
            bound(report.instructionsCounted, loadInstructions, settings.maxLoadInstructions,
                  "building a scene ran instructions:");
            bound(report.allocationsCounted, frameAllocations, settings.maxFrameAllocations,
                  "one frame made allocations:");
            bound(report.allocationsCounted, loadAllocations, settings.maxLoadAllocations,
                  "building a scene made allocations:");

            // Read after any scene change, so it then describes the new scene.
            const size_t live = h.scene().ObjectCount();
            report.peakLiveObjects = std::max(report.peakLiveObjects, live);
            if (live > settings.maxLiveObjects) {
                fault(fmt::format("{} live objects (bound {})", live, settings.maxLiveObjects));
            }
            const size_t routines = h.world().routines().LiveCount();
            const size_t delayed = h.world().delayedCalls().PendingCount();
            const int tweens = Tweens::ActiveCount();
            report.peakRoutines = std::max(report.peakRoutines, routines);
            report.peakDelayedCalls = std::max(report.peakDelayedCalls, delayed);
            report.peakTweens = std::max(report.peakTweens, tweens);
            if (routines > settings.maxRoutines) {
                fault(fmt::format("{} routines running (bound {})", routines, settings.maxRoutines));
            }
            if (delayed > settings.maxDelayedCalls) {
                fault(fmt::format("{} delayed calls waiting (bound {})", delayed, settings.maxDelayedCalls));
            }
            if (tweens > settings.maxTweens) {
                fault(fmt::format("{} tweens running (bound {})", tweens, settings.maxTweens));
            }
            // logSeen carries over between frames, so each line is judged once. Warnings are only
            // counted; an error outside the expected list is a fault.
            for (; logSeen < log.Lines().size(); ++logSeen) {
                const LogLine& line = log.Lines()[logSeen];
                if (line.level == LogLevel::Warning) ++report.warnings;
                if (line.level == LogLevel::Error && !Expected(line.text, settings.expectedErrors)) {
                    fault("error logged: " + line.text);
                }
            }
            // Safe to drop only because the loop above has read every line. Both resets belong
            // together: with the old index, new lines would go unread until the log had grown past
            // it.
            if (log.Lines().size() > 4096) {
                log.Clear();
                logSeen = 0;
            }
            PreferenceStore& store = PreferenceStore::Instance();
            for (const char* key : {"PlayerCoins", "PlayerDiamonds"}) {
                if (store.GetInt(key) < 0) fault(fmt::format("\"{}\" went negative: {}", key, store.GetInt(key)));
            }
            if (AppControl::QuitRequested()) {
                ++report.quitRequests;
                // Cleared at once, or the same request would be counted again on the next frame.
                AppControl::Reset();
            }
            // Tested once a frame, so the list can pass the limit: 9 faults and then 3 in one
            // frame make 12. A lasting fault repeats each frame and soon ends the run.
            if (static_cast<int>(report.faults.size()) >= settings.maxFaults) break;
        }
        report.gestures = player.counts();
        report.lastActions = player.RecentActions();
        // The hook refers to counters local to this block, and they go before the harness does, so
        // it must be removed here.
        h.world().RemoveHook(endHook);
    }
    Input::Get().Reset();
    UrlOpener::Install(nullptr);
    Vibrator::Install(nullptr);
    AppControl::Reset();
    game::SimpleMapMenu::ResetConfiguration();
    game::Menu::isStoryGame = false;
    game::Menu::isCostumGame = false;
    PreferenceStore::Close();
    return report;
}

}  // namespace engine::test
