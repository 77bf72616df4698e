/*
 * Records lifecycle events as text so that a test can check which callbacks ran and in what order.
 * A Probe adds "label.event" to its Journal, then runs the hook the test has set, if there is one;
 * the Journal's queries read the lines back.
 */
#include "tests/support/Journal.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine::test {

int Journal::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Gives the first exact match. A missing line gives -1, which compares as earlier than any real
// one, so rule it out before comparing order.
int Journal::IndexOf(const std::string& line) const {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

std::vector<std::string> Journal::Matching(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        // The length test comes first because the unsigned subtraction would wrap for a shorter
        // line.
        if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(l);
    }
    return out;
}

void Probe::Write(const char* event) {
    if (journal) journal->Add(label + "." + event);
}

void Probe::OnCreate() {
    // Written before the hook runs, so anything the hook journals comes after this line.
    Write("create");
    if (onCreate) onCreate(*this);
}
void Probe::OnEnable() {
    Write("enable");
    if (onEnable) onEnable(*this);
}
void Probe::OnStart() {
    Write("start");
    if (onStart) onStart(*this);
}
void Probe::OnFixedStep(const FrameTime&) {
    // logFrames silences only the line; the hook runs either way.
    if (logFrames) Write("fixed");
    if (onFixed) onFixed(*this);
}
void Probe::OnFrame(const FrameTime&) {
    if (logFrames) Write("frame");
    if (onFrame) onFrame(*this);
}
void Probe::OnLateFrame(const FrameTime&) {
    if (logFrames) Write("late");
}
void Probe::OnDisable() {
    Write("disable");
    if (onDisable) onDisable(*this);
}
void Probe::OnDestroy() {
    Write("destroy");
    if (onDestroy) onDestroy(*this);
}

Probe& AddProbe(Object& object, Journal& journal, std::string label) {
    // Fields must be set before the creation callback when the object is live,
    // so build the probe inside a build scope.
    Scene& scene = object.scene();
    scene.BeginBuild();
    Probe& p = object.AddComponent<Probe>();
    // Held as a pointer, so the journal must outlive the probe's last event.
    p.journal = &journal;
    p.label = std::move(label);
    scene.EndBuild();
    return p;
}

}  // namespace engine::test
