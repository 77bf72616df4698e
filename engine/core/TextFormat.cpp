#include "engine/core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>

#include "engine/core/Log.h"

// How numbers become text.
//
// Every number is first turned into a decimal: its digits and the place of the
// decimal point. Integers give their exact digits. Floats and doubles give the
// shortest decimal that reads back as the same value (std::to_chars without a
// precision, which never looks at the C locale). Rounding to a number of
// decimals then works on that decimal string, half away from zero, so a value
// rounds the way it reads: 2.675 is stored as 2.67499999... in binary, but it
// reads "2.675" and so gives "2.68" with F2, and 2.675f does the same with its
// own (float) shortest form.
//
// Plain "{0}" of a float or double prints that shortest decimal. Values from
// 1e-5 up to (not including) 1e15 print in plain decimal ("0.00001",
// "123456789012345"); smaller or larger ones print as a mantissa and a signed
// exponent of at least two digits ("1E-07", "1.5E+20", "-2.5E-08").
//
// Number formats: "F<n>" and "N<n>" (n from 0 to 99, two decimals when n is
// left out), "D<n>", and custom runs of zeros ("00", "0.000"); letters may be
// lower case. Text and bools print as they are, whatever the format. In a
// pattern an unknown format makes the placeholder malformed; FormatNumber with
// an unknown format prints the plain value and warns once for that format.

namespace engine {
namespace {

// value = 0.d1 d2 ... dk * 10^point, i.e. 'point' digits stand before the
// decimal point. digits has no leading zero unless the value is zero ("0").
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    return d;
}

template <typename T>
Decimal FromFloating(T v) {
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    auto result =
        std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(result.ptr - buf));
    // "d.ddde+XX" or "de-XX".
    size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits.push_back(c);
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    bool expNegative = !exp.empty() && exp.front() == '-';
    if (!exp.empty() && (exp.front() == '-' || exp.front() == '+')) exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    if (expNegative) exponent = -exponent;
    d.point = exponent + 1;
    if (d.digits == "0") d.point = 1;
    return d;
}

bool AllZeros(std::string_view s) {
    for (char c : s) {
        if (c != '0') return false;
    }
    return true;
}

// How a number format lays a number out.
struct NumberStyle {
    bool general = false;  // "{0}": integers plainly, floats in shortest form
    int decimals = 0;
    int minIntegerDigits = 1;
    bool grouped = false;
};

// Reads the digits after a format letter; an empty count takes 'fallback'.
std::optional<int> ReadCount(std::string_view s, int fallback) {
    if (s.empty()) return fallback;
    if (s.size() > 2) return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<NumberStyle> ParseNumberFormat(std::string_view numberFormat) {
    NumberStyle style;
    if (numberFormat.empty()) {
        style.general = true;
        return style;
    }
    char letter = numberFormat.front();
    std::string_view rest = numberFormat.substr(1);
    if (letter == 'F' || letter == 'f') {
        auto n = ReadCount(rest, 2);
        if (!n) return std::nullopt;
        style.decimals = *n;
        return style;
    }
    if (letter == 'N' || letter == 'n') {
        auto n = ReadCount(rest, 2);
        if (!n) return std::nullopt;
        style.decimals = *n;
        style.grouped = true;
        return style;
    }
    if (letter == 'D' || letter == 'd') {
        auto n = ReadCount(rest, 1);
        if (!n) return std::nullopt;
        style.minIntegerDigits = *n < 1 ? 1 : *n;
        return style;
    }
    // Custom: "0", "00", "0.0", "0.00", ...
    size_t dot = numberFormat.find('.');
    std::string_view whole = numberFormat.substr(0, dot);
    std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : numberFormat.substr(dot + 1);
    if (whole.empty() || !AllZeros(whole)) return std::nullopt;
    if (dot != std::string_view::npos && (fraction.empty() || !AllZeros(fraction))) {
        return std::nullopt;
    }
    if (numberFormat.size() > 64) return std::nullopt;
    style.minIntegerDigits = static_cast<int>(whole.size());
    style.decimals = static_cast<int>(fraction.size());
    return style;
}

// Rounds to style.decimals (half away from zero on the decimal digits) and lays
// the result out.
std::string FormatFixed(const Decimal& d, const NumberStyle& style) {
    const int count = static_cast<int>(d.digits.size());
    auto digitAt = [&](int index) {
        return index >= 0 && index < count ? d.digits[static_cast<size_t>(index)] : '0';
    };

    std::string kept;  // integer digits followed by the decimals
    int integerLength = d.point > 0 ? d.point : 0;
    for (int i = 0; i < integerLength; ++i) kept.push_back(digitAt(i));
    for (int j = 0; j < style.decimals; ++j) kept.push_back(digitAt(d.point + j));

    int roundIndex = d.point + style.decimals;
    if (roundIndex >= 0 && roundIndex < count && d.digits[static_cast<size_t>(roundIndex)] >= '5') {
        size_t i = kept.size();
        bool carry = true;
        while (carry && i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                carry = false;
            }
        }
        if (carry) {
            kept.insert(kept.begin(), '1');
            ++integerLength;
        }
    }

    std::string integer = kept.substr(0, static_cast<size_t>(integerLength));
    std::string fraction = kept.substr(static_cast<size_t>(integerLength));
    // Drop leading zeros that a zero value brings ("0" digits), then pad.
    size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string{} : integer.substr(firstNonZero);
    if (static_cast<int>(integer.size()) < style.minIntegerDigits) {
        integer.insert(0, static_cast<size_t>(style.minIntegerDigits) - integer.size(), '0');
    }
    if (style.grouped) {
        std::string grouped;
        size_t n = integer.size();
        for (size_t i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) grouped.push_back(',');
            grouped.push_back(integer[i]);
        }
        integer = std::move(grouped);
    }

    std::string out;
    if (d.negative && !AllZeros(kept)) out.push_back('-');
    out += integer;
    if (!fraction.empty()) {
        out.push_back('.');
        out += fraction;
    }
    return out;
}

// The shortest decimal as it stands, with no rounding.
std::string FormatShortest(const Decimal& d) {
    std::string out;
    if (d.negative && !AllZeros(d.digits)) out.push_back('-');
    const int count = static_cast<int>(d.digits.size());
    const int exponent = d.point - 1;
    if (exponent < -5 || exponent >= 15) {
        out.push_back(d.digits.front());
        if (count > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
        return out;
    }
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= count) {
        out += d.digits;
        out.append(static_cast<size_t>(d.point - count), '0');
    } else {
        out.append(d.digits, 0, static_cast<size_t>(d.point));
        out.push_back('.');
        out.append(d.digits, static_cast<size_t>(d.point));
    }
    return out;
}

template <typename T>
std::optional<std::string> NonFiniteName(T v) {
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

template <typename T>
std::string FormatFloating(T v, const NumberStyle& style) {
    if (auto name = NonFiniteName(v)) return *name;
    Decimal d = FromFloating(v);
    return style.general ? FormatShortest(d) : FormatFixed(d, style);
}

std::string FormatArg(const TextArg& arg, const NumberStyle& style) {
    if (const auto* i = std::get_if<int64_t>(&arg.value)) {
        if (style.general) return std::to_string(*i);
        return FormatFixed(FromInteger(*i), style);
    }
    if (const auto* d = std::get_if<double>(&arg.value)) return FormatFloating(*d, style);
    if (const auto* f = std::get_if<TextArg::FloatValue>(&arg.value)) {
        return FormatFloating(f->v, style);
    }
    // Text (and bools, held as "True"/"False") ignores number formats.
    return std::get<std::string>(arg.value);
}

// Patterns already warned about, so a bad label drawn every frame warns once.
// Kept small: when it fills up it starts over.
constexpr size_t kMaxWarned = 256;

bool FirstWarningFor(std::string_view key) {
    static std::unordered_set<std::string> warned;
    std::string k(key);
    if (warned.count(k) != 0) return false;
    if (warned.size() >= kMaxWarned) warned.clear();
    warned.insert(std::move(k));
    return true;
}

}  // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<TextArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::string problem;  // the first placeholder left as written

    auto leaveAsWritten = [&](std::string_view piece, std::string_view why) {
        out += piece;
        if (problem.empty()) problem = fmt::format("{} '{}'", why, piece);
    };

    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
            } else {
                leaveAsWritten(pattern.substr(i, 1), "unmatched");
                i += 1;
            }
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }

        // A placeholder runs to the next '}', unless another '{' comes first.
        size_t close = pattern.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || pattern[close] == '{') {
            size_t end = close == std::string_view::npos ? pattern.size() : close;
            leaveAsWritten(pattern.substr(i, end - i), "unclosed");
            i = end;
            continue;
        }
        std::string_view whole = pattern.substr(i, close + 1 - i);
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        i = close + 1;

        size_t colon = inside.find(':');
        std::string_view indexText = inside.substr(0, colon);
        std::string_view numberFormat =
            colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);

        bool indexOk = !indexText.empty() && indexText.size() <= 9;
        size_t index = 0;
        for (char ch : indexText) {
            if (ch < '0' || ch > '9') {
                indexOk = false;
                break;
            }
            index = index * 10 + static_cast<size_t>(ch - '0');
        }
        std::optional<NumberStyle> style = ParseNumberFormat(numberFormat);
        if (!indexOk || !style) {
            leaveAsWritten(whole, "malformed");
            continue;
        }
        if (index >= args.size()) {
            leaveAsWritten(whole, "no argument for");
            continue;
        }
        out += FormatArg(args.begin()[index], *style);
    }

    if (!problem.empty() && FirstWarningFor("pattern:" + std::string(pattern))) {
        Log::Warning("Text format: {} in \"{}\" ({} argument(s)); left as written", problem,
                     pattern, args.size());
    }
    return out;
}

std::string FormatNumber(double value, std::string_view numberFormat) {
    std::optional<NumberStyle> style = ParseNumberFormat(numberFormat);
    if (!style) {
        std::string key = "number:" + std::string(numberFormat);
        if (FirstWarningFor(key)) {
            Log::Warning("Text format: unknown number format \"{}\"; printing the plain value",
                         numberFormat);
        }
        NumberStyle general;
        general.general = true;
        return FormatFloating(value, general);
    }
    return FormatFloating(value, *style);
}

std::string FormatGeneral(float value) {
    NumberStyle general;
    general.general = true;
    return FormatFloating(value, general);
}

}  // namespace engine
