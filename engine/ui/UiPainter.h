#pragma once
// Builds a UiDrawList from a scene's canvases: each canvas in draw order,
// its elements depth first (parents before children, siblings in order),
// inactive objects and objects being destroyed skipped, masks clipping what
// lies below them, canvas groups fading their branch. The same walk, read
// backwards, tells the event system what lies topmost under the pointer.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class RectTransform;
class Scene;
class UiGraphic;

// What a graphic's Paint works with: its frame on screen and helpers that
// add shapes given in that frame (the rectangle of its RectTransform).
struct UiPaintContext {
    UiDrawList& list;
    const RectTransform& rect;
    UiAffine toScreen;      // rect() frame to pixels
    float alpha = 1.0f;     // canvas groups' alpha
    Vec4 tint{1.0f};        // the graphic's tint

    Vec4 Final(Vec4 colour) const { return colour * tint * Vec4(1.0f, 1.0f, 1.0f, alpha); }
    void Quad(const std::shared_ptr<Texture>& texture, const UiRect& local, Vec2 uvMin, Vec2 uvMax,
              Vec4 colour);
    void Rounded(const UiRoundedRectCmd& cmd);
    void Glyph(char32_t codepoint, FontStyle style, float size, Vec2 localPen, Vec4 colour);
};

// One graphic in draw order, with the clip rectangle and fade in force there.
struct UiPaintItem {
    UiGraphic* graphic = nullptr;
    UiRect clip;                 // pixels
    float alpha = 1.0f;          // canvas groups' alpha
    bool blocksRaycasts = true;  // no canvas group above lets the pointer through
};

class UiPainter {
public:
    // Every canvas of the scene (their layout brought up to date first).
    static void Paint(const Scene& scene, UiDrawList& out);
    static void PaintCanvas(Canvas& canvas, UiDrawList& out);
    // The graphics of one canvas in draw order (layout not updated).
    static void Collect(Canvas& canvas, std::vector<UiPaintItem>& out);
    // The element's rect() frame on screen, from its Transform.
    static UiAffine FrameOf(const RectTransform& rect);
};

}  // namespace engine
