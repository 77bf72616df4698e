/*
 * Checks the scale that fits an off-centre box into a canvas with a margin of 24.
 */
#include "game/Menu/FitToScreen.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(FitToScreenTest, ScalesDownOnlyAsFarAsTheTighterSideNeeds) {
    struct Case {
        const char* what;
        Vec2 size, offset, canvas;
        float scale;
    };
    // Each side allows (half canvas - margin - offset's size) / half box; the smaller wins, held
    // between 0.1 and 1. In the last case 20 - 24 is negative, so 0.1 applies.
    const Case cases[] = {
        {"fits: never grown", {1000, 500}, {0, 0}, {1920, 1080}, 1.0f},
        {"too wide", {1700, 500}, {0, 0}, {1400, 1080}, (700.0f - 24.0f) / 850.0f},
        {"too tall, offset down", {1000, 940}, {0, -40}, {2146, 966}, (483.0f - 24.0f - 40.0f) / 470.0f},
        {"both: the tighter wins", {1700, 940}, {0, 0}, {1663, 966}, (831.5f - 24.0f) / 850.0f},
        {"window smaller than the margins", {1000, 1000}, {0, 0}, {40, 40}, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(game::FitToScreen::ScaleFor(c.size, c.offset, c.canvas, 24.0f), c.scale);
    }
}

}  // namespace
}  // namespace engine::test
