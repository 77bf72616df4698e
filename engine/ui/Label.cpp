/*
 * Turns the label's text into positioned glyphs and draws them. Measuring, caret placement and
 * painting all go through LayoutFor, which parses and lays out again only when something in its
 * key has changed. One cached result serves calls without widths and the other serves the label's
 * rectangle, so measuring does not throw away the layout being drawn. Glyph baselines are measured
 * downwards from the top of the text block, and BlockTop finds that top in a rectangle whose y
 * points up.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// Only the last reported text is remembered, so the two layouts of one text log once between them,
// while a text that comes back after another reported one logs again.
void Label::ReportProblems(const std::vector<std::string>& problems) const {
    if (problems.empty() || reportedText == text) return;
    reportedText = text;
    for (const std::string& p : problems) {
        Log::Warning("Label '{}': {}", object().name(), p);
    }
}

// The returned reference points into a cache slot, so its contents change when a later call
// rebuilds that slot.
const TextLayoutResult& Label::LayoutFor(float wrapWidth, float boxWidth) const {
    const SpriteSet* sprites = spriteSet ? spriteSet.get() : SpriteSet::Default().get();
    // Every input that can alter the layout belongs in this key; one left out would keep old
    // glyphs on screen after it changed. The sprite set is compared by address.
    CacheKey key{text,      fontSize,  fontStyle,   richText, wrapWidth, boxWidth,
                 alignment, lineSpacing, sprites, UiFont::Get().generation()};
    const bool unwrapped = wrapWidth <= 0.0f && boxWidth <= 0.0f;
    CacheKey& k = unwrapped ? wideKey : cacheKey;
    TextLayoutResult& result = unwrapped ? wide : cache;
    bool& valid = unwrapped ? wideValid : cacheValid;
    if (valid && k == key) return result;
    std::vector<std::string> problems;
    auto items = RichText::Parse(text, fontSize, fontStyle, richText, &problems);
    TextLayoutSettings s;
    s.wrapWidth = wrapWidth;
    s.boxWidth = boxWidth;
    const float ax = AlignmentX(alignment);
    s.align = ax < 0.25f ? HorizontalAlign::Left : ax > 0.75f ? HorizontalAlign::Right
                                                              : HorizontalAlign::Center;
    s.lineSpacing = lineSpacing;
    s.sprites = sprites;
    result = TextLayout::Build(items, fontSize, fontStyle, s);
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    ReportProblems(problems);
    k = std::move(key);
    valid = true;
    return result;
}

const TextLayoutResult& Label::Layout() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().size.x : 0.0f;
    // A wrapping label whose rectangle has zero width passes 0.001, because a wrap width of 0
    // means no wrapping.
    return LayoutFor(wordWrap ? std::max(width, 0.001f) : 0.0f, width);
}

float Label::preferredWidth() const { return LayoutFor(0.0f, 0.0f).width; }

float Label::preferredHeight() const { return Layout().height; }

int Label::visibleCharacterCount() const { return LayoutFor(0.0f, 0.0f).visibleCount; }

// For a rectangle from y -50 to 50 and text 40 high, the top is 50 with upper, 20 with middle and
// -10 with lower alignment.
float Label::BlockTop(const UiRect& r, float height) const {
    const float ay = AlignmentY(alignment);
    if (ay > 0.75f) return r.max().y;
    if (ay < 0.25f) return r.min.y + height;
    return r.center().y + height * 0.5f;
}

Vec2 Label::EndOfTextPosition(float* lineHeight) const {
    const RectTransform* rt = rectTransform();
    const UiRect r = rt ? rt->rect() : UiRect{};
    const TextLayoutResult& L = Layout();
    const float top = BlockTop(r, L.height);
    const int shown = maxVisibleCharacters < 0 ? L.visibleCount : maxVisibleCharacters;
    const TextGlyph* last = nullptr;
    for (const TextGlyph& g : L.glyphs) {
        if (g.visibleIndex < shown) last = &g;
    }
    // Mixing a temporary with a list element makes this expression a copy, which the reference
    // keeps alive until the function returns.
    const TextLine& line = L.lines.empty() ? TextLine{} : L.lines.back();
    if (lineHeight) *lineHeight = line.height > 0.0f ? line.height : fontSize;
    // With no glyph shown, the caret stands at the left edge, centre or right edge, as the
    // alignment says.
    if (!last) {
        float x = r.min.x;
        const float ax = AlignmentX(alignment);
        x += (r.size.x) * (ax < 0.25f ? 0.0f : ax > 0.75f ? 1.0f : 0.5f);
        const float baseline = L.lines.empty() ? fontSize * 0.8f : L.lines.front().baseline;
        return Vec2(x, top - baseline);
    }
    return Vec2(r.min.x + last->x + last->advance, top - last->baseline);
}

void Label::Paint(UiPaintContext& ctx) const {
    const TextLayoutResult& L = Layout();
    const UiRect r = ctx.rect.rect();
    const float top = BlockTop(r, L.height);
    const SpriteSet* sprites = spriteSet ? spriteSet.get() : SpriteSet::Default().get();
    const int shown = maxVisibleCharacters < 0 ? L.visibleCount : maxVisibleCharacters;

    auto colourOf = [&](const TextGlyph& g) {
        // A tagged colour keeps its own RGB, but its alpha is scaled by the label's: 0.5 in a
        // label at 0.5 gives 0.25, so fading the label fades tagged text with it.
        return g.coloured ? Vec4(g.colour.x, g.colour.y, g.colour.z, g.colour.w * colour.w) : colour;
    };
    auto drawPass = [&](Vec2 offset, const Vec4* override) {
        for (const TextGlyph& g : L.glyphs) {
            if (g.visibleIndex >= shown) continue;
            const Vec2 pen(r.min.x + g.x + offset.x, top - g.baseline + offset.y);
            if (g.spriteIndex >= 0) {
                const Sprite* s = sprites ? sprites->Find(g.spriteIndex) : nullptr;
                if (!s) continue;
                const float h = g.size * sprites->scale;
                // The spacing is taken back out of the advance: at size 40, an advance of 44 with
                // spacing 0.1 leaves a quad 40 wide.
                const float w = g.advance - g.size * sprites->spacing;
                UiRect box{Vec2(pen.x, pen.y - g.size * sprites->descent), Vec2(w, h)};
                Vec4 c = override ? Vec4(override->x, override->y, override->z, override->w * 0.6f)
                                  : Vec4(1.0f, 1.0f, 1.0f, colour.w);
                if (!override && g.coloured) c = colourOf(g);
                ctx.Quad(s->texture, box, s->uvMin, s->uvMax, c);
                continue;
            }
            if (g.codepoint == U' ' || g.codepoint == 0x3000 || g.codepoint == 0xA0) continue;
            Vec4 c = override ? Vec4(override->x, override->y, override->z,
                                     override->w * colourOf(g).w)
                              : colourOf(g);
            ctx.Glyph(g.codepoint, g.style, g.size, pen, c);
        }
    };
    if (outlineColour.w > 0.0f && outlineWidth > 0.0f) {
        const float o = outlineWidth;
        // The 0.7 keeps the diagonal copies about as far out as the straight ones: width 2 gives
        // (1.4, 1.4), a distance of 1.98.
        const Vec2 offsets[8] = {{-o, 0}, {o, 0}, {0, -o}, {0, o},
                                 {-o * 0.7f, -o * 0.7f}, {o * 0.7f, o * 0.7f},
                                 {-o * 0.7f, o * 0.7f}, {o * 0.7f, -o * 0.7f}};
        for (const Vec2& off : offsets) drawPass(off, &outlineColour);
    }
    if (shadowColour.w > 0.0f) drawPass(shadowOffset, &shadowColour);
    // The plain pass comes last so that the text lies over its outline and shadow.
    drawPass(Vec2(0.0f), nullptr);
}

}  // namespace engine
