/*
 * Checks that a local date-time survives being written as text and read back, that the text does
 * not follow the process locale, and that malformed or impossible dates are refused. Formatting
 * and parsing are tried on fixed values, while the last test reads the current time through a
 * replaceable source. Locale and time source belong to the whole process, so the tests that change
 * them put them back before they end.
 */
#include "game/Economy/LocalClock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>

namespace engine::test {
namespace {

using game::LocalClock;
using game::LocalDateTime;

TEST(LocalClockTest, TheStoredFormRoundTripsToTheMillisecond) {
    const struct {
        LocalDateTime when;
        const char* text;
    } cases[] = {
        {LocalDateTime::FromParts(2027, 1, 1, 9, 5, 0), "2027-01-01T09:05:00.000"},
        {LocalDateTime::FromParts(2028, 2, 29, 23, 59, 59, 999), "2028-02-29T23:59:59.999"},
        {LocalDateTime::FromParts(1999, 12, 31, 0, 0, 0, 7), "1999-12-31T00:00:00.007"},
        {LocalDateTime::FromParts(1969, 7, 20, 20, 17, 40), "1969-07-20T20:17:40.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalClock::Format(c.when), c.text);
        // The assertion ends the test here on a failed parse, because the next line dereferences
        // the optional.
        ASSERT_TRUE(LocalClock::Parse(c.text).has_value());
        EXPECT_EQ(*LocalClock::Parse(c.text), c.when);
    }
    // Crossing midnight, a month's end and a leap day.
    EXPECT_EQ(LocalClock::Format(LocalDateTime::FromParts(2028, 2, 28, 23, 58, 0).AddMinutes(5)),
              "2028-02-29T00:03:00.000");
}

TEST(LocalClockTest, TheTextIsTheSameWhateverTheProcessLocale) {
    const LocalDateTime when = LocalDateTime::FromParts(2027, 3, 31, 23, 59, 59, 250);
    const std::string plain = LocalClock::Format(when);
    // Any locale the machine has: the text must not change with it.
    for (const char* name : {"de_DE.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8", "C.UTF-8", ""}) {
        SCOPED_TRACE(name);
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            // The std::locale constructor throws for a locale that is not installed, before the
            // global one is touched, so that name is skipped.
            continue;
        }
        // C library functions follow this setting and C++ streams the global std::locale, so both
        // are switched and either route would show a change.
        std::setlocale(LC_ALL, name);
        EXPECT_EQ(LocalClock::Format(when), plain);
        EXPECT_EQ(LocalClock::Parse(plain), when);
    }
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

TEST(LocalClockTest, OnlyRealDatesInTheKnownShapesParse) {
    // Seconds and time of day may be left out, and a fraction may have more than three digits. The
    // refused rows include 29 February in 2027, which is no leap year, full-width digits and the
    // year 0.
    const struct {
        const char* text;
        bool parses;
    } cases[] = {
        {"2027-03-31 23:59:59", true},
        {"2027-03-31T23:59", true},
        {"2027-03-31", true},
        {" 2027-03-31 23:59:59 ", true},
        {"2027-03-31T23:59:59.1234567", true},
        {"", false},
        {"31/03/2027", false},
        {"2027-3-31", false},
        {"2027-02-29", false},
        {"2027-04-31 10:00:00", false},
        {"2027-03-31 24:00:00", false},
        {"2027-03-31 23:60:00", false},
        {"2027-03-31 23:59:59.", false},
        {"2027-03-31 23:59:59Z", false},
        {"2027-03-31x23:59:59", false},
        {"２０２７-03-31", false},
        {"0000-01-01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalClock::Parse(c.text).has_value(), c.parses);
    }
}

TEST(LocalClockTest, ASourceReplacesTheDeviceClockUntilCleared) {
    const LocalDateTime fixed = LocalDateTime::FromParts(2030, 6, 1, 12, 0, 0);
    LocalClock::SetSource([fixed] { return fixed; });
    EXPECT_EQ(LocalClock::Now(), fixed);
    LocalClock::SetSource(nullptr);
    // Holds as long as the device clock does not read exactly noon on 1 June 2030.
    EXPECT_NE(LocalClock::Now(), fixed);
}

}  // namespace
}  // namespace engine::test
