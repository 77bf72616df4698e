/*
 * Paints the tutorial's badges pixel by pixel and hands them out by name. Badge draws the shared
 * disc, rim and shading and asks a glyph function which pixels are white; PaintAll pairs each name
 * with a colour and a glyph. TutorialPicture triggers the painting on its first call and
 * afterwards only looks names up.
 */
#include "game/Dialog/TutorialPictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/Texture.h"

namespace game {

using engine::Vec4;

namespace {

constexpr int kSize = 128;
const Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Vec4 kRim{0.08f, 0.07f, 0.10f, 1.0f};

// Projects the point on the line and clamps t to 0..1, so beyond an end the distance is to that
// end. The two ends must differ, or the division is by zero.
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    float px = ax + t * dx - x, py = ay + t * dy - y;
    return std::sqrt(px * px + py * py);
}

// An arrow along y, pointing up (dir 1) or down (dir -1).
bool Arrow(float x, float y, float dir) {
    float yy = y * dir;
    // The shaft runs up to 0.08 and the head starts at 0.04, so they overlap without a seam. The
    // head's half-width shrinks from 0.228 at its base to 0 at the tip, 0.28.
    if (std::fabs(x) < 0.06f && yy > -0.26f && yy < 0.08f) return true;
    return yy >= 0.04f && yy < 0.28f && std::fabs(x) < (0.28f - yy) * 0.95f;
}

using Glyph = std::function<bool(float, float)>;

engine::Sprite Badge(const std::string& name, Vec4 colour, const Glyph& glyph) {
    auto t = engine::Texture::Generate(name, kSize, kSize, [&](int px, int py) {
        // Pixel centres map to -0.5..0.5 with y growing upwards: px 0 gives x = -0.496.
        float x = (static_cast<float>(px) + 0.5f) / kSize - 0.5f;
        float y = 0.5f - (static_cast<float>(py) + 0.5f) / kSize;
        float r = std::sqrt(x * x + y * y);
        // The order matters: the rim is decided before the glyph, so a glyph reaching past 0.45 is
        // cut off there.
        if (r > 0.49f) return Vec4(0.0f);
        if (r > 0.45f) return kRim;
        if (glyph(x, y)) return kWhite;
        // Runs from 0.9 at the bottom to 1.1 at the top, hence the clamps: 0.98 * 1.1 would pass
        // 1.
        float light = 0.9f + 0.2f * (y + 0.5f);
        return Vec4(std::fmin(colour.x * light, 1.0f), std::fmin(colour.y * light, 1.0f),
                    std::fmin(colour.z * light, 1.0f), 1.0f);
    });
    t->wrap = engine::TextureWrap::Clamp;
    engine::Sprite s = engine::Sprite::FromTexture(t);
    s.name = name;
    return s;
}

std::map<std::string, engine::Sprite, std::less<>> PaintAll() {
    std::map<std::string, engine::Sprite, std::less<>> pictures;
    pictures["pull"] = Badge("TutorialPull", {0.98f, 0.62f, 0.18f, 1}, [](float x, float y) { return Arrow(x, y, 1.0f); });
    pictures["reelout"] =
        Badge("TutorialReelOut", {0.35f, 0.72f, 0.98f, 1}, [](float x, float y) { return Arrow(x, y, -1.0f); });
    pictures["spin"] = Badge("TutorialSpin", {0.55f, 0.86f, 0.38f, 1}, [](float x, float y) {
        float r = std::sqrt(x * x + y * y);
        float a = std::atan2(y, x);
        // The ring is open between about -63 and -3 degrees; the arrowhead sits at the gap's upper
        // end.
        bool ring = std::fabs(r - 0.22f) < 0.045f && !(a > -1.1f && a < -0.05f);
        bool head = y > -0.06f && y < 0.13f && std::fabs(x - 0.22f) < (0.13f - y) * 0.75f;
        return ring || head;
    });
    pictures["target"] = Badge("TutorialTarget", {0.20f, 0.62f, 0.42f, 1}, [](float x, float y) {
        float r = std::sqrt(x * x + y * y);
        return std::fabs(r - 0.27f) < 0.045f || std::fabs(r - 0.13f) < 0.04f || r < 0.035f;
    });
    pictures["cut"] = Badge("TutorialCut", {0.90f, 0.30f, 0.28f, 1}, [](float x, float y) {
        bool a = SegmentDistance(x, y, -0.28f, -0.22f, 0.28f, 0.22f) < 0.028f;
        bool b = SegmentDistance(x, y, -0.28f, 0.22f, 0.28f, -0.22f) < 0.028f;
        bool knot = x * x + y * y < 0.07f * 0.07f;
        return a || b || knot;
    });
    return pictures;
}

}  // namespace

std::optional<engine::Sprite> TutorialPicture(std::string_view name) {
    // Painted once; the transparent comparator lets find take a string_view without building a
    // string.
    static const auto pictures = PaintAll();
    auto it = pictures.find(name);
    if (it == pictures.end()) return std::nullopt;
    return it->second;
}

}  // namespace game
