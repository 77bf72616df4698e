#pragma once
// The rich-text markup of labels, parsed into a flat list of characters and
// inline sprites with their colour, weight and size. Tags (names are not
// case sensitive): <color=red>, <color=#RGB>, <color=#RRGGBB>,
// <color=#RRGGBBAA> (also quoted, and <#RRGGBB> as a short form), </color>,
// <b>, </b>, <size=N> (canvas units), <size=N%>, <size=+N>, <size=-N>,
// </size>, <sprite=N>, <sprite index=N>, <br>; <i>, <u>, <s> and their
// closing tags are accepted and ignored. Anything else in angle brackets is
// shown as written. A tag cut short at the end of the text (while it is
// being typed) shows nothing, so a typewriter never flashes markup. Known
// tags with a bad value are dropped and reported in `problems`.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiFont.h"

namespace engine {

struct RichTextItem {
    enum class Kind : uint8_t { Glyph, Sprite, LineBreak };
    Kind kind = Kind::Glyph;
    char32_t codepoint = 0;  // Glyph: as written (the layout resolves missing glyphs)
    int spriteIndex = -1;    // Sprite: index in the label's sprite set
    FontStyle style = FontStyle::Regular;
    float size = 0.0f;       // canvas units
    bool coloured = false;   // a <color> tag is in force
    Vec4 colour{1.0f};       // its colour
};

class RichText {
public:
    // `rich` false takes the text literally (no tags at all).
    static std::vector<RichTextItem> Parse(std::string_view text, float size, FontStyle style,
                                           bool rich = true,
                                           std::vector<std::string>* problems = nullptr);
    // The characters a player reads: tags removed, sprites left out.
    static std::string PlainText(std::string_view text);
    // Characters and sprites shown (tags and line breaks excluded).
    static int VisibleLength(std::string_view text);
    // A colour by name (red, green, blue, yellow, orange, purple, white,
    // black, grey/gray, cyan, magenta, lime, brown, lightblue) or #hex.
    static bool ParseColour(std::string_view value, Vec4& out);
    // True when `rest` (what follows a '<' up to the end of the text) can
    // still grow into a known tag.
    static bool IsTagPrefix(std::string_view rest);
};

}  // namespace engine
