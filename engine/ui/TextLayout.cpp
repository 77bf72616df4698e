/*
 * Turns rich text items into positioned glyphs and lines in a single pass. Each item is measured
 * and appended to a pending line at the pen position. At a line break, or when the next glyph
 * would pass the wrap width, finishLine moves the front of the pending line into the result and
 * slides the rest back to x 0. Baseline and alignment depend on the complete line, so glyphs get
 * both there.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/SpriteSet.h"
#include "engine/ui/UiFont.h"

namespace engine {
namespace {

struct Measured {
    TextGlyph glyph;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
    bool space = false;
    bool breakAfter = false;  // a line may end after this glyph
};

}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<RichTextItem>& items, float baseSize,
                                   FontStyle baseStyle, const TextLayoutSettings& settings) {
    TextLayoutResult out;
    const UiFont& font = UiFont::Get();
    const bool wrap = settings.wrapWidth > 0.0f;

    std::vector<Measured> line;
    float pen = 0.0f;
    int visible = 0;
    float top = 0.0f;

    // Emits the first count glyphs of the pending line. The empty style and size matter only when
    // count is 0, where they give a blank line its height.
    auto finishLine = [&](size_t count, FontStyle emptyStyle, float emptySize) {
        TextLine tl;
        tl.firstGlyph = static_cast<int>(out.glyphs.size());
        float ascent = 0.0f, descent = 0.0f, height = 0.0f;
        float width = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            ascent = std::max(ascent, line[i].ascent);
            descent = std::max(descent, line[i].descent);
            height = std::max(height, line[i].lineHeight);
            // Trailing spaces add nothing to the width, so centred and right-aligned text lines up
            // on its last glyph that is not a space.
            if (!line[i].space) width = line[i].glyph.x + line[i].glyph.advance;
        }
        if (count == 0) {
            ascent = font.Ascent(emptyStyle, emptySize);
            descent = font.Descent(emptyStyle, emptySize);
            height = font.LineHeight(emptyStyle, emptySize);
        }
        height = std::max(height, ascent + descent);
        tl.width = width;
        tl.top = top;
        tl.height = height;
        // Spare height is split evenly above and below: ascent 16, descent 4 and height 24 put the
        // baseline 18 below the line's top.
        tl.baseline = top + ascent + (height - ascent - descent) * 0.5f;
        float offset = 0.0f;
        if (settings.align == HorizontalAlign::Center) offset = (settings.boxWidth - width) * 0.5f;
        if (settings.align == HorizontalAlign::Right) offset = settings.boxWidth - width;
        for (size_t i = 0; i < count; ++i) {
            TextGlyph g = line[i].glyph;
            g.x += offset;
            g.baseline = tl.baseline;
            out.glyphs.push_back(g);
        }
        tl.glyphCount = static_cast<int>(count);
        out.lines.push_back(tl);
        out.width = std::max(out.width, width);
        top += height + settings.lineSpacing;
        // What is left moves to the start of the next line.
        line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count));
        float shift = line.empty() ? 0.0f : line.front().glyph.x;
        for (Measured& m : line) m.glyph.x -= shift;
        pen = line.empty() ? 0.0f : line.back().glyph.x + line.back().glyph.advance;
    };

    FontStyle lastStyle = baseStyle;
    float lastSize = baseSize;
    for (const RichTextItem& item : items) {
        lastStyle = item.style;
        lastSize = item.size > 0.0f ? item.size : baseSize;
        if (item.kind == RichTextItem::Kind::LineBreak) {
            finishLine(line.size(), item.style, lastSize);
            continue;
        }
        Measured m;
        m.glyph.style = item.style;
        m.glyph.size = lastSize;
        m.glyph.coloured = item.coloured;
        m.glyph.colour = item.colour;
        if (item.kind == RichTextItem::Kind::Sprite) {
            const SpriteSet* set = settings.sprites;
            const Sprite* sprite = set ? set->Find(item.spriteIndex) : nullptr;
            if (!sprite) {
                out.problems.push_back(fmt::format("<sprite={}> is not in sprite set '{}'",
                                                   item.spriteIndex, set ? set->name : ""));
                continue;
            }
            // At size 40 with scale 1, descent 0.18 and spacing 0.08, a 2:1 sprite rises 32.8
            // above the baseline, reaches 7.2 below it and advances 83.2.
            const float h = lastSize * set->scale;
            Vec2 px = sprite->pixelSize();
            const float aspect = (px.y > 0.0f) ? px.x / px.y : 1.0f;
            m.glyph.spriteIndex = item.spriteIndex;
            m.glyph.advance = h * aspect + lastSize * set->spacing;
            m.descent = lastSize * set->descent;
            m.ascent = h - m.descent;
            m.lineHeight = std::max(font.LineHeight(item.style, lastSize), h);
        } else {
            m.glyph.codepoint = font.Resolve(item.codepoint, item.style);
            m.glyph.advance = font.Advance(m.glyph.codepoint, item.style, lastSize);
            m.ascent = font.Ascent(item.style, lastSize);
            m.descent = font.Descent(item.style, lastSize);
            m.lineHeight = font.LineHeight(item.style, lastSize);
            // Tests the item's own codepoint, not the resolved one, so a substitute glyph does not
            // change where lines may break.
            m.space = item.codepoint == U' ' || item.codepoint == 0x3000;
            m.breakAfter = m.space || item.codepoint == U'-' || item.codepoint == 0x2010 ||
                           item.codepoint == 0x2013 || item.codepoint == U'/';
        }
        // Counted only here, so a missing sprite takes no number; spaces do.
        m.glyph.visibleIndex = visible++;

        // Spaces never start a wrap; they may hang past the edge. Each pass removes at least one
        // glyph, so the loop ends, and a glyph wider than the line is still placed once the line
        // is empty.
        while (wrap && !m.space && !line.empty() && pen + m.glyph.advance > settings.wrapWidth) {
            // Break after the last space or hyphen of the line when there is one
            // with something before it; else between characters.
            size_t breakAt = 0;
            for (size_t i = line.size(); i-- > 0;) {
                if (line[i].breakAfter) {
                    breakAt = i + 1;
                    break;
                }
            }
            bool onlySpacesBefore = true;
            for (size_t i = 0; i < breakAt; ++i) onlySpacesBefore &= line[i].space;
            // A break that would leave only leading spaces on the line is refused. With wrap width
            // 100 and glyphs 20 wide, the e of "ab cde" breaks after the space: "ab " goes out
            // with width 40, c and d slide to 0 and 20, and e lands at 40.
            if (breakAt == 0 || onlySpacesBefore) breakAt = line.size();
            finishLine(breakAt, item.style, lastSize);
        }
        m.glyph.x = pen;
        pen += m.glyph.advance;
        line.push_back(m);
    }
    // Text ending in a line break gets one more blank line, and empty input still yields one line
    // at the base size.
    if (!line.empty() || out.lines.empty() || (!items.empty() && items.back().kind ==
                                                   RichTextItem::Kind::LineBreak)) {
        finishLine(line.size(), lastStyle, lastSize);
    }
    // Each finished line added its spacing to top; the last one's is taken back.
    out.height = out.lines.empty() ? 0.0f : top - settings.lineSpacing;
    out.visibleCount = visible;
    return out;
}

}  // namespace engine
