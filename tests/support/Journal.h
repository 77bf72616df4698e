#pragma once
// A recording component for lifecycle tests: writes "<name>.<event>" lines
// into a shared journal, and runs optional actions from its callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::test {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    int Count(const std::string& line) const;
    int IndexOf(const std::string& line) const;  // -1 when absent
    std::vector<std::string> Matching(const std::string& suffix) const;
};

class Probe : public Component {
public:
    Journal* journal = nullptr;
    std::string label;
    bool logFrames = true;  // per-frame, fixed and late lines
    std::function<void(Probe&)> onCreate, onEnable, onStart, onFrame, onFixed, onDisable, onDestroy;

private:
    void Write(const char* event);
    // Lifecycle
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFixedStep(const FrameTime&) override;
    void OnFrame(const FrameTime&) override;
    void OnLateFrame(const FrameTime&) override;
    void OnDisable() override;
    void OnDestroy() override;
};

// Adds a probe that writes into the journal.
Probe& AddProbe(Object& object, Journal& journal, std::string label);

}  // namespace engine::test
