/*
 * Pins down the exact text produced by Format, FormatNumber and FormatGeneral, mostly through
 * tables of input and expected output. Format fills numbered placeholders, each with an optional
 * number format after a colon; FormatNumber applies such a format to a single value, and
 * FormatGeneral gives the shortest form. Faulty patterns and unknown formats are not errors: they
 * yield readable text and a warning that is given once per pattern. The warning tests therefore
 * need unique patterns and capture the log while stderr output is switched off.
 */
#include "engine/core/TextFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct NumberCase {
    double value;
    const char* numberFormat;
    const char* expected;
};

void CheckNumbers(const NumberCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const NumberCase& c = cases[i];
        // Names the row in a failure message, since the assertion's line number is the same for
        // the whole table.
        SCOPED_TRACE(::testing::Message()
                     << "value " << c.value << " format \"" << c.numberFormat << "\"");
        EXPECT_EQ(FormatNumber(c.value, c.numberFormat), c.expected);
    }
}

// Warnings are given once per pattern for the life of the program; a suffix
// keeps each test's patterns fresh even when the suite is repeated.
std::string Fresh(const std::string& pattern) {
    static int serial = 0;
    // The suffix has no braces, so it is copied through as plain text: "{x}" becomes "{x} #1",
    // then "{x} #2" on the next call.
    return pattern + " #" + std::to_string(++serial);
}

// Stops expected warnings from cluttering the test output; LogCapture still receives them with
// stderr off.
class QuietLog : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override { Log::SetStderrEnabled(true); }
};

// ---------------------------------------------------------------- placeholders

TEST(FormatTextTest, PlaceholdersPickArgumentsByNumber) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Doubled braces are read from the left as escapes. In "{{{0}}}" the first pair gives "{",
    // then {0} gives 7, then the last pair gives "}". A colon with nothing after it counts as no
    // format, and "{00}" is index 0.
    const Case cases[] = {
        {"{0}", "7"},
        {"{1} {0}", "kite 7"},
        {"{0}{0}-{2}", "77-2.5"},
        {"{2:F2} m, {0:D3}", "2.50 m, 007"},
        {"{0:}", "7"},
        {"{00}", "7"},
        {"no placeholders", "no placeholders"},
        {"", ""},
        {"{{0}}", "{0}"},
        {"{{{0}}}", "{7}"},
        {"a}}b{{c", "a}b{c"},
        {"{{}}", "{}"},
    };
    LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Format(c.pattern, 7, "kite", 2.5), c.expected);
    }
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, ""));
}

TEST(FormatTextTest, ArgumentTextIsNotReadAsPattern) {
    EXPECT_EQ(Format("[{0}]", std::string("{1} and }")), "[{1} and }]");
    // The two arguments join up to "{0}" in the output, which must not be taken for a placeholder
    // and filled again.
    EXPECT_EQ(Format("{0}{1}", "{", "0}"), "{0}");
}

class FormatTextWarningTest : public QuietLog {};

TEST_F(FormatTextWarningTest, BadPlaceholdersAreCopiedAsWrittenAndWarned) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Just one argument is passed, so index 1 is already out of range, and the twenty-digit index
    // must not wrap round to a valid one. A fault does not stop the rest of the pattern: in
    // "{0{0}" the first "{0" is copied and the second placeholder is still filled, giving "{07".
    const Case cases[] = {
        {"{x}", "{x}"},
        {"{0", "{0"},
        {"Score {0} {", "Score 7 {"},
        {"}", "}"},
        {"a } b {0}", "a } b 7"},
        {"{0}}", "7}"},
        {"{1}", "{1}"},
        {"{0} of {5:F2}", "7 of {5:F2}"},
        {"{}", "{}"},
        {"{-1}", "{-1}"},
        {"{ 0}", "{ 0}"},
        {"{0:Q}", "{0:Q}"},
        {"{0:F1x}", "{0:F1x}"},
        {"{0:0.}", "{0:0.}"},
        {"{0:F100}", "{0:F100}"},
        {"{0{0}", "{07"},
        {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // A new capture for each row makes the count of one line below belong to that row alone.
        LogCapture capture;
        const std::string pattern = Fresh(c.pattern);
        // Recovers what Fresh appended, because that tail must come out unchanged behind the
        // expected text.
        const std::string suffix = pattern.substr(std::string(c.pattern).size());
        EXPECT_EQ(Format(pattern, 7), c.expected + suffix);
        EXPECT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, pattern));
    }
}

TEST_F(FormatTextWarningTest, EachBadPatternWarnsOnlyOnce) {
    LogCapture capture;
    const std::string first = Fresh("Wind {3}");
    const std::string second = Fresh("Wind {x}");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Format(first, 1.5), first);
    }
    EXPECT_EQ(capture.Count(first), 1);

    EXPECT_EQ(Format(second), second);
    EXPECT_EQ(Format(second), second);
    EXPECT_EQ(capture.Count(second), 1);
    // Seven calls with two distinct patterns leave two lines in total.
    EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST_F(FormatTextWarningTest, OnePatternWithManyFaultsWarnsOnce) {
    LogCapture capture;
    // Holds four faults: a name for an index, an index with no argument, a stray closing brace and
    // an unclosed placeholder. The warning is tied to the pattern, not to the fault.
    const std::string pattern = Fresh("{x} {9} } {0");
    EXPECT_EQ(Format(pattern), pattern);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

// ---------------------------------------------------------------- arguments

TEST(FormatTextTest, IntegersPrintExactly) {
    // The lowest value has no positive counterpart in 64 bits, so simply negating it to print the
    // digits would overflow.
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(Format("{0}", lowest), "-9223372036854775808");
    EXPECT_EQ(Format("{0:N0}", lowest), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Format("{0}", std::numeric_limits<int64_t>::max()), "9223372036854775807");
    // This is 2^53 + 1, which a double cannot hold; a detour through double would print a final 2
    // instead of 3.
    EXPECT_EQ(Format("{0:D2}", 9007199254740993LL), "9007199254740993");
    // Too large for a signed 32-bit integer, so it must keep its unsigned value.
    EXPECT_EQ(Format("{0}", 4000000000u), "4000000000");
    EXPECT_EQ(Format("{0}", -42), "-42");
}

TEST(FormatTextTest, IntegersTakeNumberFormats) {
    struct Case {
        const char* pattern;
        int value;
        const char* expected;
    };
    // The digit count after D is a minimum that leaves out the sign: -5 with D3 gives "-005",
    // while 123 with D2 is not cut. F without a count means two decimals.
    const Case cases[] = {
        {"{0:D2}", 5, "05"},
        {"{0:D3}", -5, "-005"},
        {"{0:D2}", 123, "123"},
        {"{0:D4}", 0, "0000"},
        {"{0:F2}", 5, "5.00"},
        {"{0:F}", -3, "-3.00"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N2}", -1234, "-1,234.00"},
        {"{0:N0}", 999, "999"},
        {"{0:00}", -3, "-03"},
        {"{0:0.0}", 12, "12.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pattern << " of " << c.value);
        EXPECT_EQ(Format(c.pattern, c.value), c.expected);
    }
}

TEST(FormatTextTest, FloatsPrintTheirShortestFloatForm) {
    struct Case {
        float value;
        const char* expected;
    };
    // The digits are those needed to tell one float from its neighbours, so a third ends in 34
    // after eight digits rather than showing the widened double. Negative zero loses its sign, and
    // very small or large values switch to an exponent of at least two digits.
    const Case cases[] = {
        {2.5f, "2.5"},
        {10.0f, "10"},
        {0.1f, "0.1"},
        {-0.125f, "-0.125"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {-0.0f, "0"},
        {1e-5f, "0.00001"},
        {1e-7f, "1E-07"},
        {3.4028235e38f, "3.4028235E+38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Format("{0}", c.value), c.expected);
        EXPECT_EQ(FormatGeneral(c.value), c.expected);
    }
}

TEST(FormatTextTest, FloatsRoundOnTheirOwnShortestForm) {
    // 2.675f is 2.67499995... in binary and 0.1f is 0.100000001...: both round
    // the way they read.
    EXPECT_EQ(Format("{0:F2}", 2.675f), "2.68");
    // 0.25 is an exact tie and goes away from zero; rounding half to even would give 0.2.
    EXPECT_EQ(Format("{0:F1}", 0.25f), "0.3");
    // Places beyond the shortest form are filled with zeros, not with the stored binary digits,
    // which would end in 1.
    EXPECT_EQ(Format("{0:F9}", 0.1f), "0.100000000");
    EXPECT_EQ(Format("{0:0.00}", -1.005f), "-1.01");
}

TEST(FormatTextTest, DoublesPrintTheirShortestDoubleForm) {
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0}", 1.0 / 3.0), "0.3333333333333333");
    // Widening first loses the knowledge that the value was a float, so the double's own digits
    // appear. Float arguments have to reach the formatter as floats.
    EXPECT_EQ(Format("{0}", static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(Format("{0}", 1e21), "1E+21");
    EXPECT_EQ(Format("{0}", -250.0), "-250");
}

TEST(FormatTextTest, TextAndBoolsPrintAsTheyAre) {
    const char* none = nullptr;
    std::string_view view = "tail";
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", true, false, none, view), "True|False||tail");
    // A number format on text has no effect; the text is printed whole.
    EXPECT_EQ(Format("{0:F2} {1:D3}", "kite", std::string("line")), "kite line");
}

TEST(FormatTextTest, NonFiniteValuesHaveNames) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Format("{0} {0:F2} {0:D2}", nan), "NaN NaN NaN");
    EXPECT_EQ(Format("{0} {0:N0} {0:0.0}", inf), "Infinity Infinity Infinity");
    EXPECT_EQ(Format("{0} {0:F1}", -inf), "-Infinity -Infinity");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(FormatGeneral(nan), "NaN");
}

// ---------------------------------------------------------------- FormatNumber

TEST(FormatNumberTest, FixedRoundsHalfAwayFromZeroAsWritten) {
    // Rounding works on the shortest decimal digits, not on the binary value. For 9.995 with F2
    // the dropped digit is 5, so 9.99 goes up and the carry yields 10.00; 0.05 with F0 looks at
    // the first dropped digit, 0, and stays 0.
    const NumberCase cases[] = {
        {2.25, "F1", "2.3"},
        {0.125, "F2", "0.13"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.5, "F0", "1"},
        {0.05, "F0", "0"},
        // Stored just below the half in binary; they read as the half.
        {2.675, "F2", "2.68"},
        {1.005, "F2", "1.01"},
        {1.45, "F1", "1.5"},
        {-1.45, "F1", "-1.5"},
        // Carry through nines into a new digit.
        {9.995, "F2", "10.00"},
        {99.96, "F1", "100.0"},
        {0.0005, "F3", "0.001"},
        {0.0004, "F3", "0.000"},
        {3.14159, "F", "3.14"},
        {1.0, "F3", "1.000"},
        {123456.789, "F9", "123456.789000000"},
        {1e20, "F0", "100000000000000000000"},
        {1e-10, "F2", "0.00"},
        {5e-324, "F1", "0.0"},
        {0.1, "f1", "0.1"},
    };
    CheckNumbers(cases, std::size(cases));
}

TEST(FormatNumberTest, ResultsThatRoundToZeroHaveNoSign) {
    // The sign is decided after rounding: -0.004 with F2 becomes 0.00 and loses it, whereas a
    // value that rounds to -1 would keep it.
    const NumberCase cases[] = {
        {-0.0, "", "0"},    {-0.0, "F1", "0.0"},      {-0.004, "F2", "0.00"},
        {-0.25, "0", "0"},  {-0.04, "0.0", "0.0"},    {-0.4, "D2", "00"},
        {-0.49, "N0", "0"}, {-1e-300, "F3", "0.000"},
    };
    CheckNumbers(cases, std::size(cases));
}

TEST(FormatNumberTest, DecimalDigitsRoundThenZeroPad) {
    // Rounding comes first, then padding, then the sign: -7.5 with D2 goes to 8, "08" and "-08".
    // D0 still prints one digit for zero.
    const NumberCase cases[] = {
        {5, "D2", "05"},   {-5, "D3", "-005"},  {123, "D2", "123"},
        {7.5, "D2", "08"}, {-7.5, "D2", "-08"}, {2.5, "D", "3"},
        {9.5, "D1", "10"}, {0, "D0", "0"},      {42, "D10", "0000000042"},
    };
    CheckNumbers(cases, std::size(cases));
}

TEST(FormatNumberTest, GroupedNumbersSeparateThousands) {
    // Commas are placed after rounding, so 999.5 with N0 becomes 1000 and gains a separator. N
    // without a count means two decimals.
    const NumberCase cases[] = {
        {1234567, "N0", "1,234,567"},
        {123456, "N0", "123,456"},
        {100, "N0", "100"},
        {1234.5, "N", "1,234.50"},
        {-1234567.891, "N2", "-1,234,567.89"},
        {999.5, "N0", "1,000"},
        {-999999.5, "N0", "-1,000,000"},
        {0.5, "N1", "0.5"},
    };
    CheckNumbers(cases, std::size(cases));
}

TEST(FormatNumberTest, CustomZerosSetIntegerAndDecimalDigits) {
    // Zeros before the point set the least number of integer digits, and zeros after it the exact
    // number of decimals: 5 with "00.00" gives "05.00", while 123 with "00" keeps its three
    // digits.
    const NumberCase cases[] = {
        {2.25, "0.0", "2.3"}, {0.125, "0.00", "0.13"}, {-0.5, "0", "-1"},
        {0.5, "0.0", "0.5"},  {0.25, "0", "0"},        {7, "00", "07"},
        {-7, "00", "-07"},    {123, "00", "123"},      {5, "00.00", "05.00"},
        {12.5, "0", "13"},    {0.04, "0.0", "0.0"},    {19.96, "0.0", "20.0"},
    };
    CheckNumbers(cases, std::size(cases));
}

TEST(FormatNumberTest, EmptyFormatPrintsShortestForm) {
    // Plain notation covers 0.00001 and 123456789012345; from 0.000001 downwards and from 1e15
    // upwards the exponent form takes over.
    const NumberCase cases[] = {
        {2.5, "", "2.5"},          {0.1, "", "0.1"},
        {0.00001, "", "0.00001"},  {0.000001, "", "1E-06"},
        {-2.5e-8, "", "-2.5E-08"}, {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},       {1.5e20, "", "1.5E+20"},
        {1e100, "", "1E+100"},     {0, "", "0"},
    };
    CheckNumbers(cases, std::size(cases));
}

TEST(FormatNumberTest, NonFiniteValuesHaveNamesWhateverTheFormat) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* numberFormat : {"", "F2", "D3", "N0", "0.0"}) {
        SCOPED_TRACE(numberFormat);
        EXPECT_EQ(FormatNumber(nan, numberFormat), "NaN");
        EXPECT_EQ(FormatNumber(inf, numberFormat), "Infinity");
        EXPECT_EQ(FormatNumber(-inf, numberFormat), "-Infinity");
    }
}

class FormatNumberWarningTest : public QuietLog {};

TEST_F(FormatNumberWarningTest, UnknownFormatPrintsPlainValueAndWarnsOnce) {
    LogCapture capture;
    const std::string numberFormat = Fresh("X");
    EXPECT_EQ(FormatNumber(2.5, numberFormat), "2.5");
    // A different value with the same format adds no second warning, as the format string is what
    // is remembered.
    EXPECT_EQ(FormatNumber(-3.0, numberFormat), "-3");
    EXPECT_EQ(capture.Count(numberFormat), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, numberFormat));
}

// ---------------------------------------------------------------- locale

// Switches the C and C++ global locales to one that writes ',' for the decimal
// point, and puts them back afterwards.
class CommaLocale {
public:
    CommaLocale() {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        // Copied into a string because later setlocale calls may overwrite the buffer behind the
        // returned pointer.
        savedC = previous ? previous : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
            if (!std::setlocale(LC_ALL, name)) continue;
            char probe[16];
            std::snprintf(probe, sizeof(probe), "%.1f", 2.5);
            // A locale may exist under the name and still print a dot, so the real output decides.
            if (std::string(probe) != "2,5") continue;
            try {
                // The C++ library may reject a name that setlocale accepted; it throws then, and
                // the next name is tried.
                savedCpp = std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                continue;
            }
            active = true;
            return;
        }
        // Failed candidates may have left the C locale changed, so it is put back here.
        std::setlocale(LC_ALL, savedC.c_str());
    }
    ~CommaLocale() {
        // Setting a named C++ global locale also sets the C one, so the saved C locale must be
        // restored last.
        if (active) std::locale::global(savedCpp);
        std::setlocale(LC_ALL, savedC.c_str());
    }
    // A copy would restore the global locales a second time.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active = false;

private:
    std::string savedC;
    std::locale savedCpp;
};

TEST(FormatTextTest, DecimalPointIsADotWhateverTheLocale) {
    CommaLocale locale;
    if (!locale.active) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(FormatNumber(2.25, "F1"), "2.3");
    EXPECT_EQ(FormatNumber(1234567.5, "N1"), "1,234,567.5");
    EXPECT_EQ(FormatNumber(-0.5, "0.00"), "-0.50");
    EXPECT_EQ(FormatNumber(2.5e-8, ""), "2.5E-08");
    EXPECT_EQ(FormatGeneral(0.1f), "0.1");
    EXPECT_EQ(Format("{0} {1} {2:F2} {3:N0}", 2.5f, 1234.5, 7, 1234567),
              "2.5 1234.5 7.00 1,234,567");
}

}  // namespace
}  // namespace engine
