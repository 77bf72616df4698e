/*
 * Decodes, encodes and trims UTF-8 held in plain strings. Next does the decoding, and the
 * counting, checking, cleaning and trimming methods all go through it, so they agree on where a
 * bad sequence ends. Append is its counterpart for writing. The caller's position is moved on by
 * Next, and no state is kept between calls.
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& pos, Utf8Status* status) {
    auto report = [&](Utf8Status s) {
        if (status) *status = s;
    };
    // At or past the end pos stays put, so a loop over the text must test pos < text.size()
    // itself.
    if (pos >= text.size()) {
        report(Utf8Status::Truncated);
        return kReplacement;
    }
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        report(Utf8Status::Ok);
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // Smallest code point that needs this length. It catches overlong forms: C0 80 would decode to
    // 0, below 0x80, and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        report(Utf8Status::Invalid);
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= text.size()) {
            // Every byte up to the end belongs to the sequence: it was cut short.
            pos = text.size();
            report(Utf8Status::Truncated);
            return kReplacement;
        }
        const unsigned char c = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(c)) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read afresh:
            // in E2 41 the 41 still comes out as 'A'.
            ++pos;
            report(Utf8Status::Invalid);
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        report(Utf8Status::Invalid);
        return kReplacement;
    }
    pos += static_cast<size_t>(extra) + 1;
    report(Utf8Status::Ok);
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8::Length(std::string_view text) {
    size_t pos = 0, count = 0;
    while (pos < text.size()) {
        Next(text, pos);
        ++count;
    }
    return count;
}

bool Utf8::IsValid(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        Utf8Status s;
        Next(text, pos, &s);
        if (s != Utf8Status::Ok) return false;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        Utf8Status s;
        char32_t cp = Next(text, pos, &s);
        // Truncated means Next has moved to the end, so no later text is lost by stopping here.
        if (s == Utf8Status::Truncated) break;
        Append(out, cp);
    }
    return out;
}

size_t Utf8::PrefixBytes(std::string_view text, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < text.size(); ++i) Next(text, pos);
    return pos;
}

std::string Utf8::Prefix(std::string_view text, size_t count) {
    return std::string(text.substr(0, PrefixBytes(text, count)));
}

void Utf8::PopBack(std::string& text) {
    if (text.empty()) return;
    // Step back over continuation bytes to the lead byte of the last sequence.
    size_t start = text.size() - 1;
    int steps = 0;
    // Three steps back reach the lead byte of the longest sequence, four bytes.
    while (start > 0 && steps < 3 && IsContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
        ++steps;
    }
    // Decoding from here shows whether the sequence really ends the text. For 'a' followed by a
    // stray 80 it stops after the 'a', and just the stray byte goes.
    size_t pos = start;
    Next(text, pos);
    // A lead byte whose sequence does not reach the end: remove only the last byte.
    if (pos != text.size()) start = text.size() - 1;
    text.erase(start);
}

}  // namespace engine
