#pragma once
// Lays parsed rich text out in lines: word wrap at spaces and after
// hyphens (a word wider than the line breaks between characters, never
// inside a UTF-8 sequence), explicit line breaks, mixed sizes and inline
// sprites. Positions are in canvas units in the text block's own frame:
// x from the left edge of the block, baselines measured down from its top.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace engine {

class SpriteSet;

enum class HorizontalAlign { Left, Center, Right };

struct TextLayoutSettings {
    float wrapWidth = 0.0f;      // lines break before this width; 0 or less: no wrapping
    float boxWidth = 0.0f;       // the width lines are aligned in
    HorizontalAlign align = HorizontalAlign::Left;
    float lineSpacing = 0.0f;    // extra canvas units between lines
    const SpriteSet* sprites = nullptr;
};

struct TextGlyph {
    char32_t codepoint = 0;  // the glyph drawn (already resolved against the font); 0 for a sprite
    int spriteIndex = -1;    // a sprite of the label's set
    FontStyle style = FontStyle::Regular;
    float size = 0.0f;       // canvas units
    float x = 0.0f;          // pen position from the block's left edge
    float baseline = 0.0f;   // from the block's top, downwards
    float advance = 0.0f;
    bool coloured = false;
    Vec4 colour{1.0f};
    int visibleIndex = 0;    // order among the visible characters, for maxVisibleCharacters
};

struct TextLine {
    float width = 0.0f;      // without the spaces it ends with
    float top = 0.0f;        // from the block's top, downwards
    float height = 0.0f;
    float baseline = 0.0f;   // from the block's top, downwards
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct TextLayoutResult {
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0.0f;      // widest line
    float height = 0.0f;     // all lines
    int visibleCount = 0;
    std::vector<std::string> problems;  // sprite indices the set does not have
};

class TextLayout {
public:
    static TextLayoutResult Build(const std::vector<RichTextItem>& items, float baseSize,
                                  FontStyle baseStyle, const TextLayoutSettings& settings);
};

}  // namespace engine
