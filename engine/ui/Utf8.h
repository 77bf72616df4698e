#pragma once
// UTF-8 helpers for labels and input fields. Decoding never throws: a byte
// that starts no valid sequence decodes as U+FFFD and moves on by one byte;
// a sequence cut short by the end of the text is reported apart, since it
// is what a text being typed or appended byte by byte looks like.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class Utf8Status { Ok, Invalid, Truncated };

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point at text[pos] and moves pos past it.
    static char32_t Next(std::string_view text, size_t& pos, Utf8Status* status = nullptr);
    static void Append(std::string& out, char32_t codepoint);  // bad code points append U+FFFD
    static size_t Length(std::string_view text);                // code points; bad bytes count one each
    static bool IsValid(std::string_view text);
    // Bad bytes replaced by U+FFFD; a sequence cut short at the end is dropped.
    static std::string Sanitize(std::string_view text);
    // Byte length of the first `count` code points (all of the text when it has fewer).
    static size_t PrefixBytes(std::string_view text, size_t count);
    // The first `count` code points, never ending inside a sequence.
    static std::string Prefix(std::string_view text, size_t count);
    // Removes the last code point; nothing on an empty string.
    static void PopBack(std::string& text);
};

}  // namespace engine
