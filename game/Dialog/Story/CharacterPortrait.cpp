/*
 * Paints a round cartoon portrait from a PortraitLook into a generated texture, pixel by pixel.
 * PaintCharacterPortrait maps pixels to centred coordinates with y up, and PortraitColour tests
 * shapes from front to back and returns the colour of the first that covers the point. The order
 * of those tests is the layering, so moving one changes what hides what.
 */
#include "game/Dialog/Story/CharacterPortrait.h"

#include <cmath>

#include "engine/media/Texture.h"

namespace game {

using engine::Vec4;

namespace {

// Scales the colour and leaves alpha as it is.
Vec4 Shade(Vec4 c, float k) { return {c.x * k, c.y * k, c.z * k, c.w}; }

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx;
    float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// The portrait at a point, x across and y up, both -0.5 .. 0.5.
Vec4 PortraitColour(const PortraitLook& look, float x, float y) {
    const Vec4 outline(0.08f, 0.07f, 0.10f, 1.0f);
    float r = std::sqrt(x * x + y * y);
    if (r > 0.5f) return Vec4(0.0f);
    if (r > 0.47f) return outline;
    // Shoulders and shirt, cut off by the round frame.
    if (InEllipse(x, y, 0.0f, -0.52f, 0.36f, 0.26f)) {
        if (InEllipse(x, y, 0.0f, -0.30f, 0.07f, 0.05f)) return look.skin;  // the neck's opening
        return std::fabs(x) < 0.012f && y < -0.33f ? Shade(look.shirt, 0.8f) : look.shirt;
    }
    // Reaches below the shirt's top edge at y = -0.26, but the shirt is tested earlier and hides
    // that part.
    if (std::fabs(x) < 0.07f && y > -0.32f && y < -0.14f) return Shade(look.skin, 0.88f);  // neck
    const float headX = 0.0f, headY = 0.04f, headRX = 0.19f, headRY = 0.22f;
    bool inHead = InEllipse(x, y, headX, headY, headRX, headRY);
    bool inHair = InEllipse(x, y, headX, headY + 0.05f, headRX + 0.03f, headRY + 0.02f) && y > headY + 0.02f;
    bool inEar = InEllipse(x, y, -0.19f, 0.03f, 0.04f, 0.055f) || InEllipse(x, y, 0.19f, 0.03f, 0.04f, 0.055f);
    // The cap is a dome cut off at y = 0.15, plus a peak reaching out to x = 0.32 on one side
    // only; the strip below y = 0.19 is darker.
    if (look.headwear == "cap" && y > headY + 0.11f && y < headY + 0.30f &&
        (InEllipse(x, y, headX, headY + 0.12f, headRX + 0.03f, 0.16f) ||
         (y < headY + 0.16f && x > -0.05f && x < 0.32f))) {
        return y < headY + 0.15f ? Shade(look.headwearColour, 0.8f) : look.headwearColour;
    }
    if (look.headwear == "band" && (inHead || inHair) && y > headY + 0.09f && y < headY + 0.14f) {
        return look.headwearColour;
    }
    // Inside the head, hair shows only from y = 0.13 up, as a fringe that leaves the face free.
    if (inHair && !(inHead && y < headY + 0.09f)) return look.hair;
    if (inEar && !inHead) return Shade(look.skin, 0.85f);
    if (inHead) {
        // Eyes, brows, cheeks and a smile.
        for (float ex : {-0.075f, 0.075f}) {
            if (InEllipse(x, y, ex, headY + 0.02f, 0.022f, 0.03f)) return outline;
            if (std::fabs(y - (headY + 0.075f)) < 0.009f && std::fabs(x - ex) < 0.04f) return look.hair;
            if (InEllipse(x, y, ex * 1.3f, headY - 0.06f, 0.035f, 0.022f)) {
                // The red is capped at 1 because a light skin times 1.1 can exceed it.
                return Vec4(std::fmin(look.skin.x * 1.1f, 1.0f), look.skin.y * 0.8f, look.skin.z * 0.8f, 1.0f);
            }
        }
        // Distance from (0, 0.01): the smile is the part of a circle of radius 0.08 that lies
        // below y = -0.03.
        float smile = std::sqrt(x * x + (y - (headY - 0.03f)) * (y - (headY - 0.03f)));
        if (y < headY - 0.07f && std::fabs(smile - 0.08f) < 0.011f) return Shade(look.skin, 0.55f);
        return look.skin;
    }
    // The backdrop, lighter towards the top.
    return Shade(look.backdrop, 0.85f + 0.3f * (y + 0.5f) * 0.5f);
}

}  // namespace

// Must match the names PortraitColour tests for; an unlisted name would be painted bareheaded,
// like "none".
bool IsKnownHeadwear(std::string_view headwear) {
    return headwear == "none" || headwear == "band" || headwear == "cap";
}

engine::Sprite PaintCharacterPortrait(const std::string& name, const PortraitLook& look, int size) {
    auto t = engine::Texture::Generate(name, size, size, [&](int px, int py) {
        float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(size) - 0.5f;
        // Pixel rows run downwards, so y is flipped to put the top row near 0.5.
        float y = 0.5f - (static_cast<float>(py) + 0.5f) / static_cast<float>(size);
        return PortraitColour(look, x, y);
    });
    t->wrap = engine::TextureWrap::Clamp;
    engine::Sprite s = engine::Sprite::FromTexture(t);
    s.name = name;
    return s;
}

}  // namespace game
