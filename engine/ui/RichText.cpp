/*
 * With rich text on, Parse hands the text between a '<' and the next '>' to ApplyTag, which
 * changes the TagState or appends a line break or sprite; text that ApplyTag rejects falls through
 * and is decoded as ordinary characters. Items copy size, style and colour from the state at the
 * moment they are appended, so a tag affects only what follows it. PlainText and VisibleLength run
 * the same parse and reduce its items, which keeps them in step with what Parse yields.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Trims both outside and inside the quotes, so ' " red " ' yields 'red'. Quotes go only as a
// matching pair at both ends; a lone one stays in the value.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return Trim(s);
}

constexpr std::array<std::string_view, 8> kTagNames = {"color", "b", "i", "u",
                                                       "s",     "size", "sprite", "br"};
// Must stay a subset of kTagNames, since ApplyTag looks the name up there first. IsTagPrefix uses
// this list to decide whether an unfinished tag may go on into a value.
constexpr std::array<std::string_view, 3> kValueTags = {"color", "size", "sprite"};

// from_chars accepts a minus but no leading plus, so the plus of <size=+4> is dropped first. The
// whole string must be consumed: "12px" fails, though out may already hold 12 by then, so read out
// only after success.
bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// State of the tags in force while parsing.
struct TagState {
    float baseSize;
    FontStyle baseStyle;
    // A depth rather than a flag, so in <b><b>x</b>y</b> the y is still bold. At depth zero
    // style() returns the base style, which means </b> cannot turn off a label that is bold by
    // default.
    int boldDepth = 0;
    // Innermost open colour last. A negative x marks an entry that gives no colour, pushed when a
    // bad <color> has no outer colour to repeat; items made under it stay uncoloured.
    std::vector<Vec4> colours;
    std::vector<float> sizes;
    float size() const { return sizes.empty() ? baseSize : sizes.back(); }
    FontStyle style() const { return boldDepth > 0 ? FontStyle::Bold : baseStyle; }
};

enum class TagResult { NotATag, Applied };

// Takes the text between the brackets. NotATag is returned before the state or the items are
// touched, so the caller can still show the text as written. Applied means the tag is swallowed,
// even if its value was bad and only a problem was recorded.
TagResult ApplyTag(std::string_view content, TagState& st, std::vector<RichTextItem>& items,
                   std::vector<std::string>* problems) {
    auto problem = [&](std::string msg) {
        if (problems) problems->push_back(std::move(msg));
    };
    std::string_view raw = content;
    if (!raw.empty() && raw.front() == '#') {  // <#RRGGBB> short form
        Vec4 c;
        if (!RichText::ParseColour(raw, c)) return TagResult::NotATag;
        st.colours.push_back(c);
        return TagResult::Applied;
    }
    size_t nameEnd = 0;
    // The slash counts as part of the name only in first place: "/b" is read whole, while "br/"
    // gives the name "br" with "/" left over, which the check for trailing text then refuses.
    while (nameEnd < raw.size() && (std::isalpha(static_cast<unsigned char>(raw[nameEnd])) ||
                                    (nameEnd == 0 && raw[0] == '/'))) {
        ++nameEnd;
    }
    const std::string name = Lower(raw.substr(0, nameEnd));
    std::string_view rest = raw.substr(nameEnd);
    const bool closing = !name.empty() && name.front() == '/';
    const std::string bare = closing ? name.substr(1) : name;
    if (std::find(kTagNames.begin(), kTagNames.end(), bare) == kTagNames.end()) {
        return TagResult::NotATag;
    }
    if (closing) {
        if (!Trim(rest).empty()) return TagResult::NotATag;
        if (bare == "color") {
            // A closing tag with nothing open is swallowed without effect.
            if (!st.colours.empty()) st.colours.pop_back();
        } else if (bare == "b") {
            st.boldDepth = std::max(0, st.boldDepth - 1);
        } else if (bare == "size") {
            if (!st.sizes.empty()) st.sizes.pop_back();
        }
        return TagResult::Applied;  // </i>, </u>, </s>, </br>, </sprite>: nothing to undo
    }
    const bool takesValue =
        std::find(kValueTags.begin(), kValueTags.end(), bare) != kValueTags.end();
    if (!takesValue) {
        if (!Trim(rest).empty()) return TagResult::NotATag;
        if (bare == "b") ++st.boldDepth;
        if (bare == "br") {
            RichTextItem item;
            item.kind = RichTextItem::Kind::LineBreak;
            item.size = st.size();
            item.style = st.style();
            items.push_back(item);
        }
        return TagResult::Applied;
    }
    // <sprite index=N> and <sprite name=...> carry an attribute name.
    std::string_view value = Trim(rest);
    if (bare == "sprite" && !value.empty() && value.front() != '=') {
        size_t eq = value.find('=');
        // Without an '=' substr takes the whole value, and the npos test below then rejects it.
        // For "index=3" the value is cut down to "=3", so it joins the path that <sprite=3> takes.
        std::string attr = Lower(Trim(value.substr(0, eq)));
        if (eq == std::string_view::npos || attr != "index") {
            problem(fmt::format("<{}> names no sprite index", raw));
            return TagResult::Applied;
        }
        value = value.substr(eq);
    }
    if (value.empty() || value.front() != '=') {
        problem(fmt::format("<{}> has no value", raw));
        // The tag still opens a level, so its closing tag does not remove an outer one: in
        // <size=30><size>x</size>y</size> the y keeps size 30.
        if (bare == "color") st.colours.push_back(st.colours.empty() ? Vec4(-1.0f) : st.colours.back());
        if (bare == "size") st.sizes.push_back(st.size());
        return TagResult::Applied;
    }
    value = Unquote(value.substr(1));
    if (bare == "color") {
        Vec4 c;
        if (RichText::ParseColour(value, c)) {
            st.colours.push_back(c);
        } else {
            problem(fmt::format("<{}> names no colour", raw));
            // Keep the colour in force, so that the closing tag still pairs up.
            st.colours.push_back(st.colours.empty() ? Vec4(-1.0f) : st.colours.back());
        }
    } else if (bare == "size") {
        float v = 0.0f;
        bool percent = !value.empty() && value.back() == '%';
        std::string_view number = percent ? value.substr(0, value.size() - 1) : value;
        // The sign has to be read from the text, because ParseFloat gives 4 for both "4" and "+4".
        bool relative = !number.empty() && (number.front() == '+' || number.front() == '-');
        if (ParseFloat(number, v)) {
            // Percent is tested before the sign, and both are measured from the base size, not the
            // enclosing tag. With a base of 20, "150%" gives 30, "+4" gives 24 and "-4" gives 16;
            // a "+4" nested in another "+4" is still 24.
            float s = percent ? st.baseSize * v / 100.0f : relative ? st.baseSize + v : v;
            st.sizes.push_back(std::max(1.0f, s));
        } else {
            problem(fmt::format("<{}> is no size", raw));
            st.sizes.push_back(st.size());
        }
    } else {  // sprite
        int index = -1;
        if (ParseInt(value, index) && index >= 0) {
            RichTextItem item;
            item.kind = RichTextItem::Kind::Sprite;
            item.spriteIndex = index;
            item.size = st.size();
            item.style = st.style();
            if (!st.colours.empty() && st.colours.back().x >= 0.0f) {
                item.coloured = true;
                item.colour = st.colours.back();
            }
            items.push_back(item);
        } else {
            problem(fmt::format("<{}> is no sprite index", raw));
        }
    }
    return TagResult::Applied;
}

}  // namespace

// Writes out only on success: all hex digits are checked before the first channel is stored, and a
// name must match before its colour is copied.
bool RichText::ParseColour(std::string_view value, Vec4& out) {
    value = Unquote(value);
    if (value.empty()) return false;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        std::array<int, 8> d{};
        for (size_t i = 0; i < hex.size(); ++i) {
            d[i] = HexDigit(hex[i]);
            if (d[i] < 0) return false;
        }
        if (hex.size() <= 4) {
            // One digit per channel, where dividing by 15 equals doubling the digit: #F80 gives 1,
            // 0.533 and 0. Alpha is 1 unless a fourth digit is present.
            for (size_t i = 0; i < 4; ++i) out[static_cast<int>(i)] = i < hex.size() ? d[i] / 15.0f : 1.0f;
        } else {
            for (size_t i = 0; i < 4; ++i) {
                // Two digits per channel: #FF8000 gives 1, 128/255 and 0. For alpha the index 6 is
                // past the six digits, so it becomes 1.
                out[static_cast<int>(i)] =
                    2 * i < hex.size() ? (d[2 * i] * 16 + d[2 * i + 1]) / 255.0f : 1.0f;
            }
        }
        return true;
    }
    struct Named {
        std::string_view name;
        Vec4 colour;
    };
    // Names here must be lower case, since they are compared with the lowered value.
    static const std::array<Named, 15> named = {{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"lime", {0.75f, 1, 0, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    }};
    const std::string lower = Lower(value);
    for (const Named& n : named) {
        if (n.name == lower) {
            out = n.colour;
            return true;
        }
    }
    return false;
}

// Parse asks this only when no '>' follows the '<'. True hides everything from that '<' on, false
// shows it as written. An empty rest, a '<' that ends the text, counts as a possible tag.
bool RichText::IsTagPrefix(std::string_view rest) {
    if (rest.empty()) return true;
    if (rest.front() == '#') {
        for (char c : rest.substr(1)) {
            if (HexDigit(c) < 0) return false;
        }
        // The length includes the '#', so up to eight digits pass, the longest form ParseColour
        // takes.
        return rest.size() <= 9;
    }
    size_t n = 0;
    if (rest.front() == '/') n = 1;
    while (n < rest.size() && std::isalpha(static_cast<unsigned char>(rest[n]))) ++n;
    const bool closing = rest.front() == '/';
    const std::string name = Lower(rest.substr(closing ? 1 : 0, n - (closing ? 1 : 0)));
    if (n == rest.size()) {
        // Only a (partial) name so far: some known tag must start with it.
        for (std::string_view t : kTagNames) {
            // "si" can still become "size", while "x" starts no tag and is shown. After a lone '/'
            // the name is empty and matches every tag.
            if (t.substr(0, std::min(t.size(), name.size())) == name && name.size() <= t.size()) {
                return true;
            }
        }
        return false;
    }
    // A value is coming: the name must be complete and take one.
    if (closing) return false;
    if (std::find(kValueTags.begin(), kValueTags.end(), name) == kValueTags.end()) return false;
    std::string_view value = rest.substr(n);
    // A second '<' or a line break shows that the rest is not one unfinished tag, so the text
    // becomes visible instead of staying hidden to its end.
    return value.find('<') == std::string_view::npos && value.find('\n') == std::string_view::npos;
}

std::vector<RichTextItem> RichText::Parse(std::string_view text, float size, FontStyle style,
                                          bool rich, std::vector<std::string>* problems) {
    std::vector<RichTextItem> items;
    items.reserve(text.size());
    TagState st{size, style};
    bool reportedBadBytes = false;
    size_t pos = 0;
    while (pos < text.size()) {
        if (rich && text[pos] == '<') {
            // The nearest '>' ends the tag, even inside quotes. A rejected tag skips nothing: only
            // its '<' becomes a character and the scan resumes right behind it, so in "<x<b>y" the
            // "<x" is shown and the <b> still applies.
            size_t close = text.find('>', pos + 1);
            if (close == std::string_view::npos) {
                if (IsTagPrefix(text.substr(pos + 1))) break;  // a tag still being typed
            } else if (ApplyTag(text.substr(pos + 1, close - pos - 1), st, items, problems) ==
                       TagResult::Applied) {
                pos = close + 1;
                continue;
            }
        }
        Utf8Status status;
        char32_t cp = Utf8::Next(text, pos, &status);
        if (status == Utf8Status::Truncated) break;  // a character still being appended
        // Reported once per call however many bad bytes there are; the code point that Next
        // returned still goes through the steps below.
        if (status == Utf8Status::Invalid && !reportedBadBytes) {
            reportedBadBytes = true;
            if (problems) problems->push_back("the text is not valid UTF-8");
        }
        // Dropped so that a CR LF pair gives one line break, not two items.
        if (cp == '\r') continue;
        RichTextItem item;
        item.size = st.size();
        item.style = st.style();
        if (cp == '\n') {
            item.kind = RichTextItem::Kind::LineBreak;
        } else {
            item.codepoint = cp == '\t' ? U' ' : cp;
            if (!st.colours.empty() && st.colours.back().x >= 0.0f) {
                item.coloured = true;
                item.colour = st.colours.back();
            }
        }
        items.push_back(item);
    }
    return items;
}

// The size and style passed in do not matter, as only kind and code point are read. Line breaks
// from <br> and from '\n' both come out as '\n'.
std::string RichText::PlainText(std::string_view text) {
    std::string out;
    for (const RichTextItem& item : Parse(text, 1.0f, FontStyle::Regular)) {
        if (item.kind == RichTextItem::Kind::Glyph) Utf8::Append(out, item.codepoint);
        if (item.kind == RichTextItem::Kind::LineBreak) out += '\n';
    }
    return out;
}

// Counts code points, not bytes, and includes sprites, unlike PlainText: "a<sprite=0>b" counts 3
// here but gives two characters there.
int RichText::VisibleLength(std::string_view text) {
    int n = 0;
    for (const RichTextItem& item : Parse(text, 1.0f, FontStyle::Regular)) {
        if (item.kind != RichTextItem::Kind::LineBreak) ++n;
    }
    return n;
}

}  // namespace engine
