// Runs the built game in a virtual X server with software OpenGL, the way
// CI sees it: it must draw the placeholder scene and write a screenshot of
// the window's size that shows a sky above and ground below.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/Texture.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::filesystem::path& dir, const std::string& args) {
    // Third-party leaks (Mesa, SDL, D-Bus) are suppressed, ours are not.
    setenv("LSAN_OPTIONS", "suppressions=" LAYANGAN_LSAN_SUPPRESSIONS ":print_suppressions=0", 0);
    const auto out = dir / "game-output.txt";
    const std::string cmd = "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' " +
                            std::string(LAYANGAN_APP_EXE) + " " + args + " --data-dir " +
                            (dir / "data").string() + " > " + out.string() + " 2>&1";
    GameRun run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    run.output = text.str();
    return run;
}

engine::Vec4 AverageOfRows(const engine::Texture& t, int fromRow, int toRow) {
    engine::Vec4 sum(0.0f);
    int n = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < t.width; x += 4) {
            sum += t.GetPixel(x, y);
            ++n;
        }
    }
    return sum / static_cast<float>(std::max(n, 1));
}

TEST(WindowSmokeTest, SceneOneRunsItsFramesAndLeavesAScreenshotOfTheWholeWindow) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing: run scripts/setup.sh";
    const struct {
        const char* size;
        int frames;
        int width, height;
    } cases[] = {
        {"1280x720", 240, 1280, 720},
        {"640x360", 30, 640, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        engine::test::TempDir dir;
        const auto shot = dir.path() / "shot.png";
        const GameRun run =
            RunGame(dir.path(), "--scene 1 --frames " + std::to_string(c.frames) + " --size " +
                                    c.size + " --seed 7 --screenshot " + shot.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(std::to_string(c.frames) + " frames"), std::string::npos)
            << run.output;

        auto image = engine::Texture::Load(shot);
        ASSERT_NE(image, nullptr) << run.output;
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < image->pixels.size(); i += 4) {
            colours.insert(image->pixels[i] | image->pixels[i + 1] << 8 |
                           image->pixels[i + 2] << 16);
        }
        EXPECT_GT(colours.size(), 500u) << "the screenshot is nearly blank";
        // Right way up: blue sky at the top, the ground (fields and dykes,
        // warmer than blue) at the bottom.
        const engine::Vec4 top = AverageOfRows(*image, 0, image->height / 10);
        const engine::Vec4 bottom = AverageOfRows(*image, image->height * 9 / 10, image->height);
        EXPECT_GT(top.z, top.x + 0.2f);
        EXPECT_GT(bottom.y, bottom.z + 0.15f);
        EXPECT_GT(bottom.x + bottom.y, 2.0f * bottom.z + 0.3f);
    }
}

}  // namespace
}  // namespace app
