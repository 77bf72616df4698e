#pragma once
// A restless, seeded player for long headless runs. Before each frame it
// feeds the Input with the next bit of a gesture: taps and holds on the
// visible, usable widgets of the active scene (found through the scene and
// the event system's raycast, so only what a player could reach is
// pressed), drags over sliders and scroll views, option picks in open
// drop-downs, held flight keys, presses anywhere, typed text, and pauses,
// now and then on purpose towards a match. The same seed gives the same run.
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine::test {

class SoakPlayer {
public:
    explicit SoakPlayer(uint64_t seed, Vec2 screen = {1280.0f, 720.0f});

    // Buttons, by their object's name or its start, that move a session on:
    // from the menu into a match, and from an ended or paused match back.
    // Now and then one of them is tapped on purpose, so that every session
    // gets through the menus into matches and back, not only by luck.
    std::vector<std::string> wayForward{"ButtonCustom", "ButtonStory", "ButtonMap", "ButtonPlay",
                                        "ButtonMenu",   "ButtonMainMenu"};
    float forwardChance = 0.15f;  // share of gestures that take the way forward when it is in reach
    float pressWhenNothingToTap = 0.5f;  // share of presses anywhere when no widget is in reach (a dialogue)

    // Call before each World::Step: continues the gesture under way or
    // starts the next one. Calls Input::BeginFrame itself.
    void BeforeFrame(World& world);

    // What the player did, most recent last (for failure messages).
    std::string RecentActions() const;
    // Gestures started, by kind ("tap", "hold", "drag", "pick", "key", ...).
    const std::map<std::string, int64_t>& counts() const { return started; }

private:
    enum class Kind { Idle, Tap, Hold, Drag, Key, Type };
    struct Gesture {
        Kind kind = Kind::Idle;
        int frame = 0;      // frames since it began
        int length = 0;     // frames it lasts
        Vec2 from{0.0f};
        Vec2 to{0.0f};
        std::string key;    // Key: the held key; Type: the text
    };

    void Begin(World& world);
    void Continue();
    void Note(const std::string& kind, const std::string& what);
    int Frames(double minSeconds, double maxSeconds);
    float Uniform(float a, float b);

    std::mt19937_64 rng;
    Vec2 screen;
    Gesture g;
    std::deque<std::string> recent;
    std::map<std::string, int64_t> started;
};

}  // namespace engine::test
