#pragma once
// The device's local date and time, to the millisecond, for the timers
// that run on the calendar (the diamond ad's cooldown, an event's end).
// The stored form is one fixed text, "2027-01-31T18:05:00.250": ASCII
// digits and separators only, written and read the same on every device
// whatever its language or region. Tests put a clock of their own in place
// with SetSource.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct LocalDateTime {
    int64_t milliseconds = 0;  // since 1970-01-01 00:00:00.000 local wall time

    static LocalDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                   int second = 0, int millisecond = 0);
    LocalDateTime AddSeconds(double seconds) const;
    LocalDateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    auto operator<=>(const LocalDateTime&) const = default;
};

class LocalClock {
public:
    static LocalDateTime Now();
    // Replaces the device's clock (null puts it back).
    static void SetSource(std::function<LocalDateTime()> source);

    // "YYYY-MM-DDTHH:mm:ss.fff".
    static std::string Format(LocalDateTime when);
    // The stored form, also with a space for the 'T', without the
    // milliseconds, without the seconds ("YYYY-MM-DD HH:mm"), or a date
    // alone (midnight). Nothing for any other text or an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text);
};

}  // namespace game
