#pragma once
// An event's countdown label on the main menu: "LAST CHANCE: 3d 04h 12m"
// until the event's end (local date and time, authored as text), then
// "Event Ended". An end that cannot be read shows "Invalid Date" and is
// logged. Sits on any active menu object; start and per-frame callbacks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/Economy/LocalClock.h"

namespace game {

class TimerEvent : public engine::Component {
public:
    engine::Ref<engine::Label> countdownText;
    std::string targetDateString;  // the end, "YYYY-MM-DD HH:mm:ss" local time
    LocalDateTime targetDate;      // the parsed end
    bool isTimerRunning = false;   // the end was read

private:
    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
