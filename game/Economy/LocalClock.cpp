/*
 * Turns local calendar time into a count of milliseconds from 1970-01-01 00:00 and back, and
 * writes and reads it as ISO-style text. The count holds wall-clock time without a zone, so it is
 * not a UTC timestamp. Now uses an injected source when one is set and the device clock otherwise.
 * Parse checks ranges before it calls FromParts, which does no checking of its own.
 */
#include "game/Economy/LocalClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace game {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count towards the previous year, so years run from March and a leap day
    // falls at the very end.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to land in the era
    // below.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The month becomes 0 for March up to 11 for February, and (153 * month + 2) / 5 gives the
    // days before it: 0 for March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01. For
    // that date the year is 1969, the era 4 and the day of era 135080, which gives 584388 + 135080
    // - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365. Day 0 has day of era 135080: (135080 - 92 +
    // 3 - 0) / 365 gives 369, hence 1969 in March-based years, and the last line adds one for
    // January.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, as it indexes the table.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

LocalDateTime DeviceNow() {
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch.count() / 1000);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return LocalDateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                    local.tm_hour, local.tm_min, local.tm_sec,
                                    static_cast<int>(sinceEpoch.count() % 1000));
}

// Empty until SetSource is called; as a function-local static it exists by the first use, whatever
// the initialisation order.
std::function<LocalDateTime()>& Source() {
    static std::function<LocalDateTime()> source;
    return source;
}

// Reads exactly `count` ASCII digits at `at`.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    // On failure the output keeps its previous value.
    if (at + count > text.size()) return false;
    int v = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

LocalDateTime LocalDateTime::FromParts(int year, int month, int day, int hour, int minute,
                                       int second, int millisecond) {
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return {days * kMsPerDay + ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1000 +
            millisecond};
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    return {milliseconds + static_cast<int64_t>(std::llround(seconds * 1000.0))};
}

LocalDateTime LocalClock::Now() {
    if (Source()) return Source()();
    return DeviceNow();
}

void LocalClock::SetSource(std::function<LocalDateTime()> source) { Source() = std::move(source); }

std::string LocalClock::Format(LocalDateTime when) {
    int64_t days = when.milliseconds / kMsPerDay;
    int64_t rest = when.milliseconds % kMsPerDay;
    // Remainders of negative counts are negative, so a day is borrowed: -1 ms becomes day -1 with
    // 86399999 ms, written as 1969-12-31T23:59:59.999.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    const Civil c = CivilFromDays(days);
    const int64_t ms = rest % 1000;
    const int64_t totalSeconds = rest / 1000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", c.year, c.month, c.day,
                       totalSeconds / 3600, (totalSeconds / 60) % 60, totalSeconds % 60, ms);
}

std::optional<LocalDateTime> LocalClock::Parse(std::string_view text) {
    // Leading and trailing blanks are forgiven; nothing else is.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    // Digits only proves four characters, so the length test must come before the separators are
    // indexed.
    if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' ||
        !Digits(text, 5, 2, month) || text[7] != '-' || !Digits(text, 8, 2, day)) {
        return std::nullopt;
    }
    size_t at = 10;
    // A bare date is accepted and means midnight; seconds and fraction may be left out as well.
    if (at < text.size()) {
        if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
        if (!Digits(text, at + 1, 2, hour) || at + 3 >= text.size() || text[at + 3] != ':' ||
            !Digits(text, at + 4, 2, minute)) {
            return std::nullopt;
        }
        at += 6;
        if (at < text.size()) {
            if (text[at] != ':' || !Digits(text, at + 1, 2, second)) return std::nullopt;
            at += 3;
            if (at < text.size()) {
                if (text[at] != '.') return std::nullopt;
                // One to seven fraction digits; milliseconds are kept.
                size_t n = 0;
                // The weights run 100, 10, 1, then 0: .25 gives 250 ms, and .1234567 gives 123
                // because later digits are checked but not added.
                int scale = 100;
                for (size_t i = at + 1; i < text.size(); ++i, ++n) {
                    const char c = text[i];
                    if (c < '0' || c > '9' || n >= 7) return std::nullopt;
                    if (scale > 0) {
                        ms += (c - '0') * scale;
                        scale /= 10;
                    }
                }
                if (n == 0) return std::nullopt;
            }
        }
    }
    // The month range is tested before DaysInMonth runs. 2023-02-29, hour 24 and second 60 are all
    // refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return LocalDateTime::FromParts(year, month, day, hour, minute, second, ms);
}

}  // namespace game
