#pragma once
// A long headless session of the whole game: the real menu and match scenes
// from the shipped content, a save in a fresh folder, and a SoakPlayer
// pressing whatever it can reach for a number of simulated minutes, frame
// by frame at the game's 1/120 s. After every frame the run checks what a
// player would notice or lose: error lines in the log, a frame doing far
// too much work (counted in CPU instructions where the kernel allows it,
// in heap allocations under the sanitizers, and always in live objects,
// routines, delayed calls and tweens, which grow without end when
// something leaks), a negative balance.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine::test {

struct SoakSettings {
    double minutes = 3.0;                    // simulated minutes of play
    uint64_t seed = 1;                       // input and the game's random draws
    std::filesystem::path contentDir;        // the shipped content
    std::vector<std::string> expectedErrors; // fragments of error lines the input may cause
    size_t maxLiveObjects = 20000;           // objects in the active scene at once
    size_t maxRoutines = 2000;               // timed routines running at once
    size_t maxDelayedCalls = 2000;           // delayed calls waiting at once
    int maxTweens = 5000;                    // tweens running at once
    // A frame's work, in the frame itself and in the scene it builds at its
    // end (a scene change), each bounded on its own: CPU instructions where
    // the kernel gives a counter, heap allocations under the sanitizers.
    int64_t maxFrameInstructions = 400'000'000;   // instructions of one frame, scene building left out
    int64_t maxLoadInstructions = 4'000'000'000;  // instructions of building one scene
    int64_t maxFrameAllocations = 30'000;         // allocations of one frame, scene building left out
    int64_t maxLoadAllocations = 100'000;         // allocations of building one scene
    double maxMatchSeconds = 90.0;           // simulated seconds before a match is left for the menu
    int maxFaults = 10;                      // the run stops after this many faults
};

struct SoakReport {
    int64_t frames = 0;
    std::vector<std::string> faults;             // each with the actions that led to it
    std::map<int, int> scenesEntered;            // scene index -> times it became active
    std::map<std::string, int64_t> gestures;     // from SoakPlayer::counts()
    int matchesLeftByTime = 0;                   // matches the run itself ended
    int quitRequests = 0;                        // the menu's Quit, ignored by the run
    size_t peakLiveObjects = 0;
    size_t peakRoutines = 0;
    size_t peakDelayedCalls = 0;
    int peakTweens = 0;
    bool instructionsCounted = false;            // false where the kernel refuses the counter
    int64_t peakFrameInstructions = 0;
    int64_t peakLoadInstructions = 0;
    bool allocationsCounted = false;             // false in a build without sanitizers
    int64_t peakFrameAllocations = 0;
    int64_t peakLoadAllocations = 0;
    int64_t warnings = 0;
    std::string lastActions;                     // the player's last actions, for failure messages

    std::string Summary() const;
};

SoakReport RunSoak(const SoakSettings& settings);

}  // namespace engine::test
