/*
 * Parses marked-up strings into items and checks the text, style, colour and size they carry,
 * along with the problems reported. Items are flattened back to a string so that cases can be
 * compared as plain text. The cases separate three outcomes: valid tags are applied, text that is
 * no tag is shown as written, and known tags with bad values are dropped and reported. Text cut
 * off in the middle and broken UTF-8 are covered too, followed by the UTF-8 editing helpers.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

namespace engine::test {
namespace {

// A sprite becomes its index in brackets and a line break becomes a newline, so the result shows
// where they stood among the glyphs.
std::string Plain(const std::vector<RichTextItem>& items) {
    std::string out;
    for (const auto& i : items) {
        if (i.kind == RichTextItem::Kind::Glyph) Utf8::Append(out, i.codepoint);
        if (i.kind == RichTextItem::Kind::Sprite) out += "[" + std::to_string(i.spriteIndex) + "]";
        if (i.kind == RichTextItem::Kind::LineBreak) out += "\n";
    }
    return out;
}

TEST(RichTextTest, TagsSetColourWeightSizeAndSprites) {
    struct Case {
        const char* text;
        const char* plain;
        // Counts items, not bytes or letters: spaces, sprites and line breaks take one each, so
        // the sprite after two spaces has index 2.
        int probe;            // index of the item checked below
        bool coloured;
        Vec4 colour;
        FontStyle style;
        float size;           // base size 40
    };
    // Sizes are relative to the base of 40: 50% gives 20, +8 gives 48, and a bare 30 replaces it.
    // Tag names ignore case, short hex colours are accepted, and a last hex pair of 80 is an alpha
    // of 128 / 255. The i and u tags are consumed without changing the style.
    const Case cases[] = {
        {"<color=red>A</color>B", "AB", 0, true, {1, 0, 0, 1}, FontStyle::Regular, 40},
        {"<color=red>A</color>B", "AB", 1, false, {1, 1, 1, 1}, FontStyle::Regular, 40},
        {"<COLOR=#00ff0080>x", "x", 0, true, {0, 1, 0, 128 / 255.0f}, FontStyle::Regular, 40},
        {"<color=\"#F00\">x", "x", 0, true, {1, 0, 0, 1}, FontStyle::Regular, 40},
        {"<#0000FF>x</color>", "x", 0, true, {0, 0, 1, 1}, FontStyle::Regular, 40},
        {"a<b>b</b>", "ab", 1, false, {1, 1, 1, 1}, FontStyle::Bold, 40},
        {"<size=50%>s</size>", "s", 0, false, {1, 1, 1, 1}, FontStyle::Regular, 20},
        {"<size=+8>s", "s", 0, false, {1, 1, 1, 1}, FontStyle::Regular, 48},
        {"<size=30>s", "s", 0, false, {1, 1, 1, 1}, FontStyle::Regular, 30},
        {"  <sprite=0>  tip", "  [0]  tip", 2, false, {1, 1, 1, 1}, FontStyle::Regular, 40},
        {"<sprite index=3>", "[3]", 0, false, {1, 1, 1, 1}, FontStyle::Regular, 40},
        {"one<br>two", "one\ntwo", 3, false, {1, 1, 1, 1}, FontStyle::Regular, 40},
        {"<i>it</i><u>u</u>", "itu", 0, false, {1, 1, 1, 1}, FontStyle::Regular, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        auto items = RichText::Parse(c.text, 40.0f, FontStyle::Regular, true, &problems);
        EXPECT_EQ(Plain(items), c.plain);
        EXPECT_TRUE(problems.empty());
        // Stops before the index below could run past the items.
        ASSERT_LT(static_cast<size_t>(c.probe), items.size());
        const RichTextItem& it = items[static_cast<size_t>(c.probe)];
        EXPECT_EQ(it.coloured, c.coloured);
        // Without a colour tag the item is only marked as uncoloured, and its colour value is not
        // compared.
        if (c.coloured) {
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(it.colour[k], c.colour[k], 1e-4f);
        }
        EXPECT_EQ(it.style, c.style);
        EXPECT_FLOAT_EQ(it.size, c.size);
    }
}

TEST(RichTextTest, WhatIsNoTagIsShownAsWritten) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A known name is not enough: b with an extra word stays visible. An opening tag that is never
    // closed is still a tag and disappears.
    const Case cases[] = {
        {"a < b > c", "a < b > c"},
        {"<3 you", "<3 you"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"x <b extra>y", "x <b extra>y"},
        {"plain <color=red>", "plain "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Plain(RichText::Parse(c.text, 40.0f, FontStyle::Regular)), c.plain);
    }
    // With the fourth argument false, tags are not interpreted at all.
    EXPECT_EQ(Plain(RichText::Parse("<color=red>lit</color>", 40.0f, FontStyle::Regular, false)),
              "<color=red>lit</color>");
}

TEST(RichTextTest, MalformedTagsAreReportedAndDropped) {
    const char* cases[] = {"<color=zzz>a</color>", "<color=#12>a", "<size=big>a</size>",
                           "<sprite=-1>a", "<sprite=x>a", "<color>a"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::vector<std::string> problems;
        auto items = RichText::Parse(text, 40.0f, FontStyle::Regular, true, &problems);
        EXPECT_EQ(Plain(items), "a");
        // Some cases also have a closing tag; once its opening tag was dropped, it must not be
        // reported as a second problem.
        EXPECT_EQ(problems.size(), 1u);
        EXPECT_FALSE(items.front().coloured);
    }
}

// Every prefix of a line being typed, byte by byte: markup never shows, and
// what shows is always the start of the finished line.
TEST(RichTextTest, TextCutAnywhereWhileTypingShowsNoBrokenMarkup) {
    // Contains multi-byte characters as well as tags, so some cuts fall inside a sequence.
    const std::string full =
        "Kamu <color=#FFD700>siap</color> terbang? <sprite=1> <b>Café</b> \xE2\x86\x92 <size=120%>go</size>";
    const std::string finished = Plain(RichText::Parse(full, 40.0f, FontStyle::Regular));
    EXPECT_EQ(finished, "Kamu siap terbang? [1] Café \xE2\x86\x92 go");
    for (size_t n = 0; n <= full.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "first " << n << " bytes");
        std::vector<std::string> problems;
        const std::string shown =
            Plain(RichText::Parse(full.substr(0, n), 40.0f, FontStyle::Regular, true, &problems));
        // Works as a test for leaked markup because the finished line has no < of its own.
        EXPECT_EQ(shown.find('<'), std::string::npos);
        EXPECT_EQ(finished.compare(0, shown.size(), shown), 0);
        EXPECT_TRUE(Utf8::IsValid(shown));
        // An unfinished tag or sequence at the end counts as not yet typed, so it is left out
        // without a report.
        EXPECT_TRUE(problems.empty());
    }
}

TEST(RichTextTest, BadUtf8ShowsReplacementCharactersAndIsReported) {
    std::vector<std::string> problems;
    auto items = RichText::Parse("ok\xFF\xC3(", 40.0f, FontStyle::Regular, true, &problems);
    // FF never occurs in UTF-8, and C3 needs a continuation byte that ( is not. Both become
    // replacement characters, while ( is kept.
    EXPECT_EQ(Plain(items), "ok\xEF\xBF\xBD\xEF\xBF\xBD(");
    // Two bad places, but one report for the whole text.
    EXPECT_EQ(problems.size(), 1u);
    // H, i, the space, the sprite and ! make five; the newline is not counted.
    EXPECT_EQ(RichText::VisibleLength("<b>Hi</b> <sprite=0>\n!"), 5);
    EXPECT_EQ(RichText::PlainText("<color=red>Rp</color> 1.000"), "Rp 1.000");
}

TEST(Utf8Test, EditingNeverSplitsASequence) {
    std::string s = "a\xC3\xA9\xE2\x82\xAC";  // a é €
    EXPECT_EQ(Utf8::Length(s), 3u);
    // The length is in characters, so two of them are three bytes here.
    EXPECT_EQ(Utf8::Prefix(s, 2), "a\xC3\xA9");
    Utf8::PopBack(s);
    EXPECT_EQ(s, "a\xC3\xA9");
    Utf8::PopBack(s);
    EXPECT_EQ(s, "a");
    std::string cut = "x\xE2\x82";  // a sequence cut short at the end
    // The two leftover bytes of the cut sequence go in one step.
    Utf8::PopBack(cut);
    EXPECT_EQ(cut, "x");
    // Four bad bytes become two replacement characters. Unlike the parser, Sanitize marks a
    // sequence cut short at the end instead of leaving it out.
    EXPECT_EQ(Utf8::Sanitize("b\xC0\xAF\xE2\x82"), "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine::test
