/*
 * Turns a seeded random stream into pointer, key and text input, a frame at a time. BeforeFrame
 * opens the input frame, asks Begin for a new gesture once the current rest has run out, lets
 * Continue send that gesture's events, then advances the frame counter. Begin reads the live scene
 * and stores its choice in g, the one gesture under way; Continue works from g alone. The random
 * choices here all draw from rng, so adding, dropping or reordering a draw changes what a given
 * seed plays from there on.
 */
#include "tests/soak/SoakPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGraphic.h"

namespace engine::test {
namespace {

constexpr size_t kRecentKept = 24;  // actions kept for failure messages

// The flight keys the match listens to (and a few it does not).
const char* const kKeys[] = {"w", "up", "s", "down", "space", "escape", "t", "a"};

const char* const kTexts[] = {"LAYANGAN", "  layang2024 ", "x", "\xF0\x9F\xAA\x81", "'; DROP --",
                              "0000000000000000000000000000000000000000"};

// Starts at t itself, so an object counts as under itself; a null t gives false.
bool IsUnder(const Transform* t, const Object& root) {
    for (; t != nullptr; t = t->parent()) {
        if (&t->object() == &root) return true;
    }
    return false;
}

// A widget a player could press now: on screen, and the topmost thing under
// its centre belongs to it (no panel or open list covers it).
struct Target {
    Object* object = nullptr;
    Vec2 at{0.0f};
    UiRect rect;
};

// Fills out only on success. The raycast often hits a child graphic, such as a button's label,
// hence IsUnder and not a plain comparison. Only the centre is tested: a widget whose middle is
// covered is refused even when its edges show.
bool Reachable(const Scene& scene, Object& o, Vec2 screen, Target& out) {
    auto* rt = o.GetComponent<RectTransform>();
    if (rt == nullptr) return false;
    const UiRect r = rt->ScreenRect();
    const Vec2 c = r.center();
    if (r.size.x < 2.0f || r.size.y < 2.0f) return false;
    if (c.x < 1.0f || c.y < 1.0f || c.x > screen.x - 1.0f || c.y > screen.y - 1.0f) return false;
    UiGraphic* hit = EventSystem::Raycast(scene, c);
    if (hit == nullptr || !IsUnder(&hit->object().transform(), o)) return false;
    out = {&o, c, r};
    return true;
}

// Names the object with at most three ancestors, so e in a/b/c/d/e is given as b/c/d/e.
std::string Describe(const Object& o) {
    std::string path = o.name();
    const Transform* t = o.transform().parent();
    for (int depth = 0; t != nullptr && depth < 3; t = t->parent(), ++depth) {
        path = t->object().name() + "/" + path;
    }
    return path;
}

}  // namespace

SoakPlayer::SoakPlayer(uint64_t seed, Vec2 screenSize) : rng(seed), screen(screenSize) {}

// Converts seconds to frames at 120 a second, rounding down: 0.01 s is 1.2, so 1 frame. The floor
// of 1 matters because Continue finds the last frame at length - 1, which a length of 0 would
// never reach.
int SoakPlayer::Frames(double minSeconds, double maxSeconds) {
    std::uniform_real_distribution<double> d(minSeconds, maxSeconds);
    return std::max(1, static_cast<int>(d(rng) * 120.0));
}

float SoakPlayer::Uniform(float a, float b) {
    std::uniform_real_distribution<float> d(a, b);
    return d(rng);
}

// The count per kind covers the whole run, while only the newest kRecentKept descriptions stay.
void SoakPlayer::Note(const std::string& kind, const std::string& what) {
    ++started[kind];
    recent.push_back(kind + " " + what);
    if (recent.size() > kRecentKept) recent.pop_front();
}

std::string SoakPlayer::RecentActions() const {
    std::string out;
    for (const std::string& a : recent) out += "  " + a + "\n";
    return out;
}

void SoakPlayer::BeforeFrame(World& world) {
    Input& in = Input::Get();
    in.BeginFrame();
    in.SetScreenSize(screen);
    // A fresh Gesture is Idle with length 0, so the first call starts a gesture at once.
    if (g.kind == Kind::Idle && g.frame >= g.length) Begin(world);
    Continue();
    ++g.frame;
    // Idle is left out so that a finished rest leads to Begin on the next call and not to another
    // rest. A tap of length 2 presses on frame 0, releases on frame 1 and is replaced here in that
    // same call.
    if (g.frame >= g.length && g.kind != Kind::Idle) {
        // Every gesture ends with a short rest, as a player's hand moves on.
        g = Gesture{Kind::Idle, 0, Frames(0.01, 0.6), {}, {}, {}};
    }
}

void SoakPlayer::Begin(World& world) {
    Scene& scene = world.activeScene();
    std::vector<Target> widgets;   // buttons, toggles, drop-downs, fields
    std::vector<Target> dragged;   // sliders and scroll views
    std::vector<Target> listItems; // options of an open drop-down
    Object* openList = nullptr;
    for (Dropdown* d : scene.FindAll<Dropdown>()) {
        if (d->isExpanded() && d->listObject() != nullptr) openList = d->listObject();
    }
    for (Selectable* s : scene.FindAll<Selectable>()) {
        if (!s->isInteractable()) continue;
        Target t;
        if (!Reachable(scene, s->object(), screen, t)) continue;
        // The open list is tested before the type, so whatever sits inside it counts as an option.
        if (openList != nullptr && IsUnder(&s->object().transform(), *openList)) {
            listItems.push_back(t);
        } else if (dynamic_cast<Slider*>(s) != nullptr) {
            dragged.push_back(t);
        } else {
            widgets.push_back(t);
        }
    }
    for (ScrollRect* s : scene.FindAll<ScrollRect>()) {
        Target t;
        if (Reachable(scene, s->object(), screen, t)) dragged.push_back(t);
    }
    // The list must not be empty, since size() - 1 would wrap round; each caller checks first.
    auto pick = [&](std::vector<Target>& from) -> Target& {
        std::uniform_int_distribution<size_t> d(0, from.size() - 1);
        return from[d(rng)];
    };
    std::vector<Target> forward;  // reachable widgets on the way to a match
    for (const Target& t : widgets) {
        const std::string& name = t.object->name();
        for (const std::string& w : wayForward) {
            // "ButtonMap" names the map cards "ButtonMap0", "ButtonMap1"...
            const bool numbered = name.size() > w.size() && std::isdigit(static_cast<unsigned char>(name[w.size()]));
            // Matches the whole name or the name followed by a digit: "ButtonMap2" fits
            // "ButtonMap", "ButtonMapper" does not.
            if (name.rfind(w, 0) == 0 && (name.size() == w.size() || numbered)) forward.push_back(t);
        }
    }
    // An open list blocks the way forward, so it is dealt with first. The chance is drawn only
    // when the first two tests pass.
    if (!forward.empty() && listItems.empty() && Uniform(0.0f, 1.0f) < forwardChance) {
        Target& t = pick(forward);
        g = Gesture{Kind::Tap, 0, 2, t.at, t.at, {}};
        Note("tap", Describe(*t.object) + " (on the way to a match)");
        return;
    }
    // One roll is held against rising limits, and a branch with no targets passes its share on to
    // the next that applies. With widgets and sliders in reach, no list and no typing, a roll of
    // 0.5 taps, 0.7 holds, 0.77 drags and 0.95 waits; with nothing to drag, 0.77 becomes a key.
    const float roll = Uniform(0.0f, 1.0f);
    EventSystem* events = EventSystem::Current();
    const bool typing =
        events != nullptr && dynamic_cast<InputField*>(events->selected()) != nullptr;

    if (widgets.empty() && listItems.empty() && Uniform(0.0f, 1.0f) < pressWhenNothingToTap) {
        // Nothing to tap: a dialogue covers the screen, and a press moves it on.
        const Vec2 at(Uniform(0.0f, screen.x), Uniform(0.0f, screen.y));
        g = Gesture{Kind::Tap, 0, 2, at, at, {}};
        Note("press", fmt::format("({:.0f}, {:.0f})", at.x, at.y));
    } else if (!listItems.empty() && roll < 0.85f) {
        Target& t = pick(listItems);
        g = Gesture{Kind::Tap, 0, 2, t.at, t.at, {}};
        Note("pick", Describe(*t.object));
    } else if (typing && roll < 0.5f) {
        std::uniform_int_distribution<size_t> d(0, std::size(kTexts) - 1);
        g = Gesture{Kind::Type, 0, 1, {}, {}, kTexts[d(rng)]};
        Note("type", fmt::format("{:?}", g.key));
    } else if (!widgets.empty() && roll < 0.62f) {
        Target& t = pick(widgets);
        g = Gesture{Kind::Tap, 0, 2, t.at, t.at, {}};
        Note("tap", Describe(*t.object));
    } else if (!widgets.empty() && roll < 0.74f) {
        // Long presses: how the flight buttons are played, and a test of
        // every other button's press state.
        Target& t = pick(widgets);
        g = Gesture{Kind::Hold, 0, Frames(0.1, 3.0), t.at, t.at, {}};
        Note("hold", fmt::format("{} for {} frames", Describe(*t.object), g.length));
    } else if (!dragged.empty() && roll < 0.80f) {
        Target& t = pick(dragged);
        // Ends up to 0.6 of the size from the centre on each axis, so it can leave the widget: a
        // slider 200 wide centred at 640 spans 540 to 740, and the drag may end anywhere from 520
        // to 760.
        const Vec2 to = t.at + Vec2(Uniform(-0.6f, 0.6f) * t.rect.size.x,
                                    Uniform(-0.6f, 0.6f) * t.rect.size.y);
        g = Gesture{Kind::Drag, 0, Frames(0.05, 0.8), t.at, to, {}};
        Note("drag", Describe(*t.object));
    } else if (roll < 0.88f) {
        std::uniform_int_distribution<size_t> d(0, std::size(kKeys) - 1);
        g = Gesture{Kind::Key, 0, Frames(0.05, 2.5), {}, {}, kKeys[d(rng)]};
        Note("key", fmt::format("{} for {} frames", g.key, g.length));
    } else if (roll < 0.93f) {
        // A press anywhere: dialogues advance on it, lists close on it.
        const Vec2 at(Uniform(0.0f, screen.x), Uniform(0.0f, screen.y));
        g = Gesture{Kind::Tap, 0, 2, at, at, {}};
        Note("press", fmt::format("({:.0f}, {:.0f})", at.x, at.y));
    } else {
        g = Gesture{Kind::Idle, 0, Frames(0.2, 6.0), {}, {}, {}};
        Note("wait", fmt::format("{} frames", g.length));
    }
}

void SoakPlayer::Continue() {
    Input& in = Input::Get();
    const bool first = g.frame == 0;
    const bool last = g.frame == g.length - 1;
    switch (g.kind) {
        case Kind::Idle:
            break;
        case Kind::Tap:
        case Kind::Hold:
            if (first) in.PointerPress(g.from);
            // A tap's length of 2 puts press and release in separate frames; a hold sends nothing
            // in between.
            if (last && g.length > 1) in.PointerRelease(g.from);
            break;
        case Kind::Drag: {
            if (first) {
                in.PointerPress(g.from);
                break;
            }
            // Frame 0 has already left the case, so length - 1 is at least 1 here. With length 7,
            // frame 1 gives 1/6 and frame 6 gives exactly 1, the end point.
            const float f = static_cast<float>(g.frame) / static_cast<float>(g.length - 1);
            const Vec2 at = g.from + (g.to - g.from) * f;
            in.PointerMove(at);
            if (last) in.PointerRelease(at);
            break;
        }
        case Kind::Key:
            if (first) in.KeyPress(g.key);
            if (last) in.KeyRelease(g.key);
            break;
        case Kind::Type:
            // Has no first or last test because Begin gives typing a length of 1, so the text is
            // sent once.
            in.TypeText(g.key);
            break;
    }
}

}  // namespace engine::test
