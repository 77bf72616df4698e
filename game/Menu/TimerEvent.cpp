/*
 * Parses the event's end once at start and rewrites the countdown label on each frame from the
 * difference to the local clock, unless the text could not be parsed.
 */
#include "game/Menu/TimerEvent.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace game {

void TimerEvent::OnStart() {
    const std::optional<LocalDateTime> end = LocalClock::Parse(targetDateString);
    if (!end) {
        engine::Log::Error("Format tanggal salah! Gunakan YYYY-MM-DD HH:mm:ss");
        if (engine::Label* l = countdownText.Get()) l->text = "Invalid Date";
        isTimerRunning = false;
        return;
    }
    targetDate = *end;
    isTimerRunning = true;
}

void TimerEvent::OnFrame(const engine::FrameTime&) {
    if (!isTimerRunning) return;
    engine::Label* label = countdownText.Get();
    if (!label) return;
    const int64_t leftMs = targetDate.milliseconds - LocalClock::Now().milliseconds;
    if (leftMs > 0) {
        // Whole minutes, rounded down: 274320000 ms gives 4572, shown as 3d 04h 12m. The last
        // minute before the end reads 0d 00h 00m.
        const int64_t minutesLeft = leftMs / 60000;
        label->text = engine::Format("<color=red>LAST CHANCE:</color> {0}d {1:D2}h {2:D2}m",
                                     minutesLeft / 1440, (minutesLeft / 60) % 24, minutesLeft % 60);
    } else {
        label->text = "Event Ended";
    }
}

}  // namespace game
