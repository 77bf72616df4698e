/*
 * Checks a scrolling line of tips on a label of its own: the text built at the start and the
 * movement afterwards. Starting shuffles the tips into one row, repeats that row four times and
 * sizes the label to the whole text. Later frames move the label left by scroll speed times scaled
 * frame time, until it has gone resetX and jumps back to zero. Both halves of the text must match,
 * or that jump would be visible.
 */
#include "game/Menu/RunningTextLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSet.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/Occurrences.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::RunningTextLoop;

// Expected texts are assembled from this, so it must equal the marquee's separator to the last
// space.
const std::string kSep = "  <sprite=0>  ";

// A tips marquee on a label of its own, started by the first frame.
class RunningTextLoopTest : public ::testing::Test {
protected:
    void Build(std::vector<std::string> tips) {
        h.Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas");
            label = &UiFactory::CreateLabel(canvas.transform(), "Tips", "", 34, {600, 60});
            label->wordWrap = false;
            rect = label->GetComponent<RectTransform>();
            // An x other than zero shows that starting resets it, while y has to keep its 12
            // throughout.
            rect->SetAnchoredPosition({-75.0f, 12.0f});
            marquee = &label->object().AddComponent<RunningTextLoop>();
            marquee->textUI = label;
            marquee->tips = std::move(tips);
            marquee->spriteAsset = SpriteSet::Default();
        });
        h.RunFrame(0.0);  // starts, and scrolls by nothing
    }

    SceneHarness h;
    Label* label = nullptr;
    RectTransform* rect = nullptr;
    RunningTextLoop* marquee = nullptr;
};

TEST_F(RunningTextLoopTest, WithoutTipsTheFallbackRunsFourTimesInTwoEqualHalves) {
    Build({});
    const std::string s = kSep + "No tips available.";
    // A half is row, separator, row. As a row begins with a separator itself, two meet inside each
    // half but just one where the halves join.
    EXPECT_EQ(label->text, s + kSep + s + s + kSep + s);
    EXPECT_EQ(label->spriteSet, SpriteSet::Default());
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, label->preferredWidth());
    EXPECT_FLOAT_EQ(marquee->resetX, label->preferredWidth() / 2.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 12.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 60.0f);
}

TEST_F(RunningTextLoopTest, TheTipsAreShuffledOnceAndEachHalfHoldsEveryTipTwice) {
    const std::vector<std::string> tips{"Pull to climb.", "Spin to attack.", "Reel out to sink.",
                                        "Watch the zone.", "Sharper strings cut faster."};
    bool sawAnotherOrder = false;
    // Five tips have 120 orders and a shuffle may return the authored one, so several seeds are
    // tried and one different order is enough.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        Build(tips);
        const std::string& text = label->text;
        const size_t half = text.size() / 2;
        ASSERT_EQ(text.size() % 2, 0u);
        EXPECT_EQ(text.substr(0, half), text.substr(half));  // the jump back is seamless
        for (const std::string& tip : tips) EXPECT_EQ(Occurrences(text, tip), 4) << tip;
        // The row starts with a separator and never doubles one inside it.
        EXPECT_EQ(text.rfind(kSep, 0), 0u);
        // The first doubled separator stands right after the first row, so the text before it is
        // exactly one row.
        const std::string row = text.substr(0, text.find(kSep + kSep));
        std::string authored;
        for (const std::string& tip : tips) authored += kSep + tip;
        if (row != authored) sawAnotherOrder = true;
        EXPECT_EQ(row.size(), authored.size());
    }
    EXPECT_TRUE(sawAnotherOrder);
}

TEST_F(RunningTextLoopTest, ScrollsLeftOnFrameTimeAndJumpsBackAtHalfItsWidth) {
    Build({"Cross an opponent's string and keep pulling to cut it!"});
    marquee->scrollSpeed = 64.0f;
    // The step is a power of two, so the sums are exact: 16 / 128 s at speed 64 moves 8 to the
    // left.
    h.RunFrames(16, 1.0 / 128);  // 0.125 s
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -8.0f);
    h.clock().SetTimeScale(0.5);  // the marquee follows the game's frame time
    // At half time scale the same 16 frames move 4, from -8 to -12.
    h.RunFrames(16, 1.0 / 128);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -12.0f);
    h.clock().SetTimeScale(1.0);

    // Right at half the width it is back at the start, the overshoot dropped.
    marquee->resetX = 20.0f;
    // Each frame moves 0.5, so 15 of them go from -12 to -19.5, one step short of the jump.
    h.RunFrames(15, 1.0 / 128);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -19.5f);
    h.RunFrame(1.0 / 128);  // -20: at the jump
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    h.RunFrame(1.0 / 128);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 12.0f);
}

}  // namespace
}  // namespace engine::test
