#pragma once
// The game's own text formatting, for labels and log lines written with
// numbered placeholders: "{0}", "{1:D2}", "{0:F1}", "{0:0}", "{0:0.0}",
// "{0:N0}". '.' is the decimal separator and ',' the group separator,
// whatever the machine's locale. Rounding to a number of decimals rounds
// half away from zero (2.25 with F1 gives "2.3", -0.5 with "0" gives "-1").
// Floats in "{0}" print in their shortest round-trip form (2.5, 10, 0.1).
// A placeholder without its argument, or a malformed one, is copied as it
// stands and logged once per pattern.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class TextArg {
public:
    TextArg(int v) : value(static_cast<int64_t>(v)) {}
    TextArg(long v) : value(static_cast<int64_t>(v)) {}
    TextArg(long long v) : value(static_cast<int64_t>(v)) {}
    TextArg(unsigned v) : value(static_cast<int64_t>(v)) {}
    TextArg(unsigned long v) : value(static_cast<int64_t>(v)) {}
    TextArg(unsigned long long v) : value(static_cast<int64_t>(v)) {}
    TextArg(float v) : value(FloatValue{v}) {}
    TextArg(double v) : value(v) {}
    TextArg(bool v) : value(std::string(v ? "True" : "False")) {}
    TextArg(const char* v) : value(std::string(v ? v : "")) {}
    TextArg(std::string_view v) : value(std::string(v)) {}
    TextArg(const std::string& v) : value(v) {}

    struct FloatValue {
        float v;  // kept as float so "{0}" prints its shortest float form
    };
    std::variant<int64_t, double, FloatValue, std::string> value;
};

std::string FormatText(std::string_view pattern, std::initializer_list<TextArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatText(pattern, {TextArg(args)...});
}

// One value with a format string of its own ("F1", "0.0", "N0", "D2", "").
std::string FormatNumber(double value, std::string_view numberFormat);
// Floats in their shortest round-trip form ("2.5", "10", "-0.125").
std::string FormatGeneral(float value);

}  // namespace engine
