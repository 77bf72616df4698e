/*
 * Computes the skin pictures pixel by pixel from short formulas. Kites are drawn in kite
 * coordinates with y up: a diamond radius first decides whether a point is outside, hem or paper,
 * and only for paper does the style pick a colour. Texture and icon share that one paper function,
 * so a kite's pattern matches in both; the icon adds spars and an outline. String and tail icons
 * need just one colour and test their shapes in a fixed order, the first match winning.
 */
#include "game/Skin/SkinArt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

using engine::Vec4;

namespace {

// The body's diamond: tips at y = +-0.5, widest (0.5 either side) at kCrossY.
constexpr float kCrossY = 0.15f;
// The halves differ, 0.35 above the cross and 0.65 below, so each vertical distance must be
// divided by its own half for the radius to reach 1 at both tips.
constexpr float kUpper = 0.5f - kCrossY;  // tip to cross
constexpr float kLower = 0.5f + kCrossY;  // cross to the bottom tip

// 0 at the crossing of the spars, 1 on the diamond's edge.
float DiamondRadius(float x, float y) {
    float vertical = y >= kCrossY ? (y - kCrossY) / kUpper : (kCrossY - y) / kLower;
    // Adding the two shares gives straight edges: at (0.25, 0.325) both are 0.5, which makes 1, a
    // point on the edge.
    return std::fabs(x) / 0.5f + vertical;
}

// Needs at least one colour, as the remainder would otherwise divide by zero; KitePaperColour
// returns before this for an empty palette. The second remainder brings negative indices into
// range: with 3 colours, -1 becomes 2.
const Vec4& Pick(const KitePattern& p, int index) {
    int n = static_cast<int>(p.colours.size());
    return p.colours[static_cast<size_t>(((index % n) + n) % n)];
}

// Rounds down, not towards zero as a bare cast would, which would make the band around 0 twice as
// wide: -0.1 with 4 bands gives -1.
int Band(float value, int count) { return static_cast<int>(std::floor(value * static_cast<float>(count))); }

Vec4 Mix(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }

Vec4 Shade(Vec4 c, float f) { return Vec4(c.x * f, c.y * f, c.z * f, c.w); }

Vec4 PatternColour(const KitePattern& p, float x, float y) {
    const int count = std::max(1, p.count);
    const float cy = y - kCrossY;
    const std::string& s = p.style;
    if (s == "split") return Pick(p, x < 0.0f ? 0 : 1);
    // Opposite quarters share a colour: upper left and lower right make the comparison true and
    // take colour 0, the other two take colour 1.
    if (s == "quarters") return Pick(p, (x < 0.0f) != (y < kCrossY) ? 0 : 1);
    if (s == "stripes") return Pick(p, Band(y + 0.5f, count));
    // Taking off a share of |x| makes each band climb towards the sides in a V. The added 1 keeps
    // the value positive.
    if (s == "chevron") return Pick(p, Band(y + 0.5f - std::fabs(x) * 0.9f + 1.0f, count));
    if (s == "rings") return Pick(p, Band(DiamondRadius(x, y), count));
    if (s == "checker") return Pick(p, Band(x + 1.0f, count) + Band(y + 1.0f, count));
    if (s == "flame") return Pick(p, Band(y + 0.5f + 0.07f * std::sin(x * 28.0f), count));
    float r = std::sqrt(x * x + cy * cy);
    float a = std::atan2(cy, x);
    if (s == "sun") {
        if (r < 0.13f) return Pick(p, 1);
        // Twice as many sectors as rays, so painted rays and background alternate. With a count of
        // 4, angle 0 falls in sector 4, which is even and takes colour 0.
        int ray = Band((a + engine::kPi) / (2.0f * engine::kPi), count * 2);
        return ray % 2 == 0 ? Pick(p, 0) : Pick(p, p.colours.size() > 2 ? 2 : 1);
    }
    if (s == "star") {
        float points = static_cast<float>(std::max(3, count));
        // The rim swings between 0.12 and 0.22 and peaks once per point, with one peak straight
        // up, where the cosine is 1.
        float edge = 0.12f + 0.1f * (0.5f + 0.5f * std::cos(points * (a - engine::kPi * 0.5f)));
        if (r < edge * 0.45f && p.colours.size() > 2) return Pick(p, 2);
        return r < edge ? Pick(p, 1) : Pick(p, 0);
    }
    if (s == "eye") {
        float ex = x / 0.3f;
        float ey = cy / 0.14f;
        // Below 1 the point lies inside an ellipse with half-axes 0.3 and 0.14. The two small
        // circles are tested before it, or the white would cover them.
        float e = ex * ex + ey * ey;
        if (r < 0.05f) return Pick(p, 2);
        if (r < 0.1f) return Pick(p, 1);
        if (e < 1.0f) return Vec4(0.97f, 0.95f, 0.9f, 1.0f);
        if (e < 1.35f) return Pick(p, 1);
        return Pick(p, 0);
    }
    return Pick(p, 0);  // "solid"
}

}  // namespace

// Keep this list in step with the comparisons in PatternColour: a style added only there is
// refused by the catalogue, and one added only here is painted as solid.
bool IsKnownPatternStyle(std::string_view style) {
    static constexpr std::array<std::string_view, 11> kStyles{
        "solid", "split", "quarters", "stripes", "chevron", "rings",
        "sun",   "star",  "checker",  "eye",     "flame"};
    return std::find(kStyles.begin(), kStyles.end(), style) != kStyles.end();
}

std::optional<Vec4> ParseHexColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Runs three rounds for 7 characters and four for 9, so alpha stays 1 when it is not given.
    // "#ff8000" yields 1, about 0.5, 0 and alpha 1.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = digit(text[1 + i * 2]);
        int lo = digit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Vec4(channels[0], channels[1], channels[2], channels[3]);
}

Vec4 KitePaperColour(const KitePattern& pattern, float x, float y) {
    float radius = DiamondRadius(x, y);
    if (radius > 1.0f || pattern.colours.empty()) return Vec4(0.0f);
    // The outer tenth is hem, returned without the shading below.
    if (radius > 0.9f) return pattern.border;
    Vec4 c = PatternColour(pattern, x, y);
    // A little light from the top left, as paper held against the sky.
    float light = 1.0f - 0.12f * std::clamp(radius * 0.5f + (0.5f - y) * 0.3f, 0.0f, 1.0f);
    return Shade(c, light);
}

std::shared_ptr<engine::Texture> PaintKiteTexture(const std::string& name, const KitePattern& pattern,
                                                  int size) {
    // Row 0 is sampled at the kite's bottom tip (v = 0).
    return engine::Texture::Generate(name, size, size, [&](int px, int py) {
        // The half pixel samples at the pixel's centre: with size 128, column 0 gives about
        // -0.496.
        float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(size) - 0.5f;
        float y = (static_cast<float>(py) + 0.5f) / static_cast<float>(size) - 0.5f;
        Vec4 c = KitePaperColour(pattern, x, y);
        // Outside the diamond the hem colour fills in, so texture filtering at the kite's edge
        // does not blend in transparent black.
        return c.w > 0.0f ? c : pattern.border;
    });
}

engine::Sprite PaintKiteIcon(const std::string& name, const KitePattern& pattern, int size) {
    const Vec4 spar(0.36f, 0.24f, 0.12f, 1.0f);
    const Vec4 outline(0.08f, 0.07f, 0.06f, 1.0f);
    auto t = engine::Texture::Generate(name, size, size, [&](int px, int py) {
        float u = (static_cast<float>(px) + 0.5f) / static_cast<float>(size);
        float v = (static_cast<float>(py) + 0.5f) / static_cast<float>(size);
        // The kite stands upright, 0.88 of the icon high.
        float y = (0.5f - v) / 0.88f;
        float x = (u - 0.5f) / (0.88f / 1.2f);
        float radius = DiamondRadius(x, y);
        // The outline reaches a little beyond the diamond, to 1.06. It is tested before the spars,
        // so these end at the outline but run across the hem.
        if (radius > 1.06f) return Vec4(0.0f);
        if (radius > 0.97f) return outline;
        if (std::fabs(x) < 0.012f || std::fabs(y - kCrossY) < 0.012f) return spar;
        return KitePaperColour(pattern, x, y);
    });
    t->wrap = engine::TextureWrap::Clamp;
    return engine::Sprite::FromTexture(t);
}

engine::Sprite PaintStringIcon(const std::string& name, Vec4 thread, int size) {
    const Vec4 wood(0.62f, 0.43f, 0.24f, 1.0f);
    const Vec4 woodDark(0.38f, 0.25f, 0.12f, 1.0f);
    auto t = engine::Texture::Generate(name, size, size, [&](int px, int py) {
        float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(size) - 0.5f;
        float y = (static_cast<float>(py) + 0.5f) / static_cast<float>(size) - 0.5f;
        float r = std::sqrt(x * x + y * y);
        // The loose end running off to the top right.
        if (x > 0.1f && y < -0.1f && std::fabs(x + y) < 0.025f) return thread;
        // Rings are tested from the outside in, so each line needs only its inner limit; the order
        // must stay.
        if (r > 0.44f) return Vec4(0.0f);
        if (r > 0.39f) return woodDark;
        if (r > 0.36f) return wood;
        if (r > 0.14f) {
            // Wound thread with its turns showing.
            float turns = 0.5f + 0.5f * std::sin(r * 140.0f);
            return Mix(Shade(thread, 0.72f), thread, turns);
        }
        if (r > 0.06f) return wood;
        return woodDark;
    });
    t->wrap = engine::TextureWrap::Clamp;
    return engine::Sprite::FromTexture(t);
}

engine::Sprite PaintTailIcon(const std::string& name, Vec4 colour, int size) {
    const Vec4 edge = Shade(colour, 0.6f);
    auto t = engine::Texture::Generate(name, size, size, [&](int px, int py) {
        float u = (static_cast<float>(px) + 0.5f) / static_cast<float>(size);
        float v = (static_cast<float>(py) + 0.5f) / static_cast<float>(size);
        // A ribbon waving down from the top.
        float centre = 0.5f + 0.18f * std::sin(v * 2.6f * engine::kPi);
        // The ribbon narrows from 0.09 at the top to about 0.04 at the bottom.
        float halfWidth = 0.09f * (1.0f - 0.55f * v);
        float d = std::fabs(u - centre);
        // Bows tied along it.
        for (float at : {0.3f, 0.62f}) {
            // Same sine as the ribbon's centre above; change both together or the bows drift off
            // the ribbon.
            float bx = 0.5f + 0.18f * std::sin(at * 2.6f * engine::kPi);
            float dx = std::fabs(u - bx);
            float dy = std::fabs(v - at);
            // The allowed height grows with the distance from the knot, from 0.012 in the middle
            // to the cap of 0.05, which gives the bow its two flared wings.
            if (dx < 0.2f && dy < 0.05f && dy < dx * 0.45f + 0.012f) return dx > 0.16f ? edge : colour;
        }
        if (v < 0.04f || v > 0.97f || d > halfWidth) return Vec4(0.0f);
        return d > halfWidth * 0.7f ? edge : colour;
    });
    t->wrap = engine::TextureWrap::Clamp;
    return engine::Sprite::FromTexture(t);
}

}  // namespace game
