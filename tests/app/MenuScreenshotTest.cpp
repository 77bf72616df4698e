// Runs the built game on the main menu in a virtual X server and looks at
// its screenshots: the menu's big Play button under the title with the sky
// behind, and the custom-match screen with map 0 chosen, at two window sizes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/Texture.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

struct Shot {
    int exitCode = -1;
    std::string output;
    std::shared_ptr<engine::Texture> image;
};

Shot RunMenu(const std::filesystem::path& dir, int width, int height, const std::string& panel) {
    setenv("LSAN_OPTIONS", "suppressions=" LAYANGAN_LSAN_SUPPRESSIONS ":print_suppressions=0", 0);
    const auto out = dir / "game-output.txt";
    const auto png = dir / "menu.png";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string cmd = "LAYANGAN_MENU_PANEL='" + panel + "' LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 " +
                            size + "x24' " + std::string(LAYANGAN_APP_EXE) + " --scene 0 --frames 60 --size " + size +
                            " --screenshot " + png.string() + " --data-dir " + (dir / "data").string() + " > " +
                            out.string() + " 2>&1";
    Shot shot;
    const int status = std::system(cmd.c_str());
    shot.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    shot.output = text.str();
    shot.image = engine::Texture::Load(png);
    return shot;
}

// The pixel at a point of the 1920x1080 layout, measured from the top left.
engine::Vec4 At(const engine::Texture& t, float x, float yFromTop) {
    const float s = static_cast<float>(t.width) / 1920.0f;
    return t.GetPixel(static_cast<int>(x * s), static_cast<int>(yFromTop * s));  // rows from the top
}

bool IsGold(engine::Vec4 c) { return c.x > 0.85f && c.y > 0.55f && c.z < 0.4f; }

// Whether a row of the layout between x0 and x1 has a gold pixel.
bool AnyGold(const engine::Texture& t, float x0, float x1, float yFromTop) {
    for (float x = x0; x <= x1; x += 1.0f) {
        if (IsGold(At(t, x, yFromTop))) return true;
    }
    return false;
}

TEST(MenuScreenshotTest, TheMainMenuAndTheCustomScreenDrawAtPhoneAndDesktopSizes) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0) << "xvfb-run is missing: run scripts/setup.sh";
    const struct {
        int width, height;
    } sizes[] = {{1280, 720}, {1920, 1080}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        {
            engine::test::TempDir dir;
            const Shot menu = RunMenu(dir.path(), size.width, size.height, "");
            ASSERT_EQ(menu.exitCode, 0) << menu.output;
            ASSERT_NE(menu.image, nullptr) << menu.output;
            EXPECT_EQ(menu.image->width, size.width);
            EXPECT_TRUE(IsGold(At(*menu.image, 300, 560))) << "the Play button";
            const engine::Vec4 sky = At(*menu.image, 1100, 150);
            EXPECT_GT(sky.z, sky.x + 0.15f) << "blue sky behind the title";
            EXPECT_EQ(menu.output.find("[warning] Menu"), std::string::npos) << menu.output;
        }
        {
            engine::test::TempDir dir;
            const Shot custom = RunMenu(dir.path(), size.width, size.height, "Costom Mode");
            ASSERT_EQ(custom.exitCode, 0) << custom.output;
            ASSERT_NE(custom.image, nullptr) << custom.output;
            EXPECT_TRUE(IsGold(At(*custom.image, 1140, 920))) << "the Play button";
            const engine::Vec4 panel = At(*custom.image, 960, 620);
            EXPECT_LT(panel.x + panel.y + panel.z, 1.0f) << "the dark panel";
            // Map 0's highlight frames its card; map 1's card has none.
            EXPECT_TRUE(AnyGold(*custom.image, 200, 250, 450)) << "map 0 highlighted";
            EXPECT_FALSE(AnyGold(*custom.image, 712, 745, 450)) << "map 1 not highlighted";
        }
    }
}

}  // namespace
}  // namespace app
