#pragma once
// What the UI looks like this frame, as plain data for a front end to draw:
// textured quads, rounded rectangles, glyphs and clip rectangles, in draw
// order, in screen pixels with y up from the bottom-left corner. The engine
// fills it headless (UiPainter); app/UiRenderer turns it into Dear ImGui
// draw-list calls.
//
// Index: UiAffine (a local frame on screen), UiQuadCmd, UiRoundedRectCmd,
// UiGlyphCmd, UiClipCmd, UiDrawList.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A 2D frame on screen: where the local origin lands and where one local
// unit along x and along y goes (scale, rotation and mirroring included).
struct UiAffine {
    Vec2 origin{0.0f};
    Vec2 axisX{1.0f, 0.0f};
    Vec2 axisY{0.0f, 1.0f};
    Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
    // The local point that lands on p; the origin when the frame is degenerate.
    Vec2 Inverse(Vec2 p) const {
        const float det = axisX.x * axisY.y - axisY.x * axisX.y;
        if (std::abs(det) < 1e-12f) return Vec2(0.0f);
        const Vec2 d = p - origin;
        return Vec2(d.x * axisY.y - d.y * axisY.x, axisX.x * d.y - axisX.y * d.x) / det;
    }
    bool axisAligned() const {
        return std::abs(axisX.y) < 1e-4f && std::abs(axisY.x) < 1e-4f && axisX.x > 0.0f &&
               axisY.y > 0.0f;
    }
};

struct UiQuadCmd {
    std::shared_ptr<Texture> texture;  // none: plain colour
    std::array<Vec2, 4> corners{};     // bottom-left, bottom-right, top-right, top-left (pixels)
    std::array<Vec2, 4> uv{};          // texture coordinates of the corners (v grows down)
    Vec4 colour{1.0f};                 // straight alpha, everything multiplied in
};

struct UiRoundedRectCmd {
    std::shared_ptr<Texture> texture;  // none: plain colour
    Vec2 uvMin{0.0f};                  // texture coordinates of the top-left corner
    Vec2 uvMax{1.0f};                  // and of the bottom-right corner
    UiRect local;                      // the rectangle in its own frame
    UiAffine transform;                // its frame on screen
    float radius = 0.0f;               // corner radius, local units
    Vec4 fill{1.0f};                   // fill colour; alpha 0 draws no fill
    Vec4 outline{0.0f};                // outline colour, drawn inside the edge
    float outlineWidth = 0.0f;         // local units; 0 draws no outline
    UiRect covered;                    // local units: painted over opaquely by what follows (a
                                       // shadow under its panel); a front end may skip it. Empty: none
};

struct UiGlyphCmd {
    char32_t codepoint = 0;            // resolved: the font has it
    FontStyle style = FontStyle::Regular;
    float size = 0.0f;                 // font size in local units
    Vec2 origin{0.0f};                 // pen position on the baseline, pixels
    Vec2 axisX{1.0f, 0.0f};            // pixels per local unit along the text
    Vec2 axisY{0.0f, 1.0f};            // pixels per local unit upwards
    Vec4 colour{1.0f};
    float pixelSize() const { return size * glm::length(axisY); }
};

// Every command after this one is clipped to `rect` (pixels), until the next clip command.
struct UiClipCmd {
    UiRect rect;
};

using UiDrawCmd = std::variant<UiQuadCmd, UiRoundedRectCmd, UiGlyphCmd, UiClipCmd>;

struct UiDrawList {
    Vec2 screenSize{0.0f};  // pixels of the surface the list was made for
    std::vector<UiDrawCmd> commands;

    void Clear() { commands.clear(); }
    template <typename T>
    int Count() const {
        int n = 0;
        for (const auto& c : commands) n += std::holds_alternative<T>(c) ? 1 : 0;
        return n;
    }
};

}  // namespace engine
