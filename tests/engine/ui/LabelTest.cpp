/*
 * Checks a label's measuring, wrapping and painting against sums of font advances computed
 * separately in the fixture. Layout results are read directly, while drawing is checked by
 * painting the scene into a command list and inspecting its glyph and quad commands. The font is
 * shared through UiFont::Get(), so the test that replaces it has to load the default again before
 * it ends.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

class LabelTest : public ::testing::Test {
protected:
    UiTestRig rig;
    Label& label = UiFactory::CreateLabel(rig.root(), "Label", "", 40.0f, Vec2(300.0f, 400.0f),
                                          Alignment::UpperLeft);
    // Adds up the advance of each code point in the regular style, with no tags, wrapping or
    // trimming. Unlike preferredWidth, it counts a space at the end of the text.
    static float Width(const std::string& s, float size = 40.0f) {
        float w = 0.0f;
        size_t pos = 0;
        while (pos < s.size()) w += UiFont::Get().Advance(Utf8::Next(s, pos), FontStyle::Regular, size);
        return w;
    }
};

TEST_F(LabelTest, MeasuresWithTheRealFontAlsoForVeryWideLines) {
    // Stops here if the font fell back to approximate metrics, since the comparisons below are
    // about the real ones.
    ASSERT_TRUE(UiFont::Get().hasRealMetrics(FontStyle::Regular));
    // DejaVu Sans: 'i' is narrower than 'W', and the advances add up.
    EXPECT_LT(UiFont::Get().Advance('i', FontStyle::Regular, 40.0f),
              UiFont::Get().Advance('W', FontStyle::Regular, 40.0f));
    label.text = "Sky Duel : Cut down 5 enemy kites";
    EXPECT_NEAR(label.preferredWidth(), Width(label.text), 1e-3f);
    // Tags take no room; a marquee of many tips is measured whole, unwrapped.
    std::string tips;
    for (int i = 0; i < 400; ++i) tips += "<color=yellow>Tip</color> Tarik untuk naik! ";
    label.text = tips;
    const float one = Width("Tip Tarik untuk naik! ");
    // Each repeat ends in a space, but the one at the very end of the text is not measured, so one
    // space is taken off the 400 widths.
    EXPECT_NEAR(label.preferredWidth(), 400.0f * one - Width(" "), 2.0f);  // float sums
    EXPECT_GT(label.preferredWidth(), 100000.0f);
}

TEST_F(LabelTest, WrapsWordsToTheWidthAndBreaksLongWordsBetweenCharacters) {
    label.text = "Reach all five target points before the timer ends";
    // L is read only until the text changes; the second half lays out again and uses that result.
    const TextLayoutResult& L = label.Layout();
    ASSERT_GT(L.lines.size(), 1u);
    std::string joined;
    // Lines hold no text, just a range of the shared glyph array. Joining the ranges in order has
    // to give back the whole string, which also shows that no glyph is skipped or repeated at a
    // break.
    for (const TextLine& line : L.lines) {
        EXPECT_LE(line.width, 300.0f + 1e-3f);
        for (int i = 0; i < line.glyphCount; ++i) {
            Utf8::Append(joined, L.glyphs[static_cast<size_t>(line.firstGlyph + i)].codepoint);
        }
    }
    EXPECT_EQ(joined, label.text);  // nothing lost, spaces kept at the line ends
    EXPECT_NEAR(label.preferredHeight(), L.lines.back().top + L.lines.back().height, 1e-3f);

    // One word of 40 'é' is wider than the label: it breaks between code points.
    std::string word;
    for (int i = 0; i < 40; ++i) word += "\xC3\xA9";
    label.text = word;
    const TextLayoutResult& W = label.Layout();
    ASSERT_GT(W.lines.size(), 1u);
    for (const TextGlyph& g : W.glyphs) EXPECT_EQ(g.codepoint, U'\u00E9');
    for (const TextLine& line : W.lines) EXPECT_LE(line.width, 300.0f + 1e-3f);
}

TEST_F(LabelTest, MaxVisibleCharactersHidesTheRestWithoutReflowing) {
    label.text = "<color=red>Hati-hati</color> dengan angin kencang di atas bukit";
    // Counted before the limit is set, so the check below can tell that hidden characters still
    // take part in wrapping.
    const size_t linesAll = label.Layout().lines.size();
    label.maxVisibleCharacters = 5;
    rig.Frame();
    UiDrawList list;
    UiPainter::Paint(rig.h.scene(), list);
    // The five visible characters are "Hati-", which has no spaces and lies inside the red tag, so
    // there are five glyphs and all are red.
    EXPECT_EQ(list.Count<UiGlyphCmd>(), 5);
    EXPECT_EQ(label.Layout().lines.size(), linesAll);
    for (const auto& c : list.commands) {
        if (auto* g = std::get_if<UiGlyphCmd>(&c)) {
            EXPECT_EQ(g->colour, Vec4(1, 0, 0, 1));
        }
    }
    label.maxVisibleCharacters = -1;
    UiPainter::Paint(rig.h.scene(), list);
    // The text has six spaces. The same list is painted into again, and the exact count holds
    // because Paint replaces the earlier five glyphs instead of adding to them.
    EXPECT_EQ(list.Count<UiGlyphCmd>(), label.visibleCharacterCount() - 6);  // spaces draw nothing
}

TEST_F(LabelTest, InlineSpritesDrawFromTheSetAndUnknownOnesAreLoggedOnce) {
    auto set = std::make_shared<SpriteSet>();
    set->name = "Icons";
    set->sprites.push_back(Sprite::FromTexture(Texture::Solid("coin", 32, 32, Vec4(1, 0.8f, 0, 1))));
    label.spriteSet = set;
    label.text = "+50 <sprite=0>";
    UiDrawList list;
    UiPainter::Paint(rig.h.scene(), list);
    int spriteQuads = 0;
    for (const auto& c : list.commands) {
        // Matched by texture, so a quad drawn for something else would not be counted as the
        // sprite.
        if (auto* q = std::get_if<UiQuadCmd>(&c); q && q->texture == set->sprites[0].texture) ++spriteQuads;
    }
    EXPECT_EQ(spriteQuads, 1);
    // The space after "+50" counts here because a sprite follows it. The sprite adds the font size
    // times the set's scale, plus the font size times its spacing.
    EXPECT_NEAR(label.preferredWidth(), Width("+50 ") + 40.0f * set->scale + 40.0f * set->spacing, 1e-3f);

    LogCapture log;
    label.text = "+50 <sprite=7>";
    // Painted three times to show that the missing sprite is logged once and not on every paint.
    for (int i = 0; i < 3; ++i) UiPainter::Paint(rig.h.scene(), list);
    EXPECT_EQ(log.Count("<sprite=7> is not in sprite set 'Icons'"), 1);
    EXPECT_EQ(list.Count<UiQuadCmd>(), 0);
}

TEST_F(LabelTest, MissingFontFilesFallBackToApproximateMetricsWithALogLine) {
    LogCapture log;
    UiFont::Get().Load("/nonexistent/DejaVuSans.ttf", "/nonexistent/DejaVuSans-Bold.ttf");
    label.text = "Settings";
    const float approx = label.preferredWidth();
    EXPECT_GT(approx, 100.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be read"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "approximate metrics"));
    // Restores the real font for the tests that run after this one.
    UiFont::Get().LoadDefault();
    EXPECT_TRUE(UiFont::Get().hasRealMetrics(FontStyle::Regular));
    // The text has not changed since approx was measured, so a width cached by text alone would
    // fail here.
    EXPECT_NE(label.preferredWidth(), approx);  // the cache follows the font
}

TEST_F(LabelTest, GlyphsLandWhereTheMeasurementSaysAtEveryCanvasScale) {
    label.text = "Layangan";
    label.wordWrap = false;
    for (Vec2 screen : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(2400, 1080)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        rig.canvas->screenSizeOverride = screen;
        UiDrawList list;
        UiPainter::Paint(rig.h.scene(), list);
        std::vector<UiGlyphCmd> glyphs;
        for (const auto& c : list.commands) {
            if (auto* g = std::get_if<UiGlyphCmd>(&c)) glyphs.push_back(*g);
        }
        ASSERT_EQ(glyphs.size(), 8u);
        const float scale = rig.canvas->scaleFactor();
        const float lastAdvance = UiFont::Get().Advance('n', FontStyle::Regular, 40.0f) * scale;
        // The first and last origins span just seven of the eight advances; adding that of the
        // final n gives the full width.
        EXPECT_NEAR(glyphs.back().origin.x + lastAdvance - glyphs.front().origin.x,
                    label.preferredWidth() * scale, 1e-2f);
        EXPECT_NEAR(glyphs.front().pixelSize(), 40.0f * scale, 1e-3f);
        // Holds because the label is aligned to the upper left, so its first glyph starts at the
        // rectangle's left edge.
        EXPECT_NEAR(glyphs.front().origin.x, label.rectTransform()->ScreenRect().min.x, 1e-2f);
    }
}

}  // namespace
}  // namespace engine::test
