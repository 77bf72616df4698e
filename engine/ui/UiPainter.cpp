/*
 * Turns canvases into a flat list of draw commands in two stages. Collect walks the object tree
 * and records each enabled graphic with the clip, fade and raycast state in force there.
 * PaintCanvas then updates nothing further in the tree: it culls those items, emits clip changes
 * and lets each graphic add its shapes through a UiPaintContext, which maps them to the screen and
 * applies tint and fade.
 */
#include "engine/ui/UiPainter.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

// Maps all four corners, since under rotation any of them can be the extreme one. A 2 by 2 square
// turned 45 degrees gets bounds about 2.83 wide.
UiRect BoundsOf(const UiAffine& a, const UiRect& r) {
    Vec2 c[4] = {a.Apply(r.min), a.Apply(Vec2(r.max().x, r.min.y)), a.Apply(r.max()),
                 a.Apply(Vec2(r.min.x, r.max().y))};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect{lo, hi - lo};
}

// The state is passed by value, so what a branch changes never reaches its siblings. Nested groups
// multiply: 0.5 inside 0.5 gives 0.25.
void Visit(Object& o, UiRect clip, float alpha, bool blocks, std::vector<UiPaintItem>& out) {
    if (!o.activeInHierarchy() || o.isBeingDestroyed()) return;
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
    }
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt) {
        for (UiGraphic* g : o.GetComponents<UiGraphic>()) {
            if (g->enabled()) out.push_back(UiPaintItem{g, clip, alpha, blocks});
        }
        // Applied after the object's own graphics are recorded, so a mask clips its children but
        // not itself.
        if (RectMask* m = o.GetComponent<RectMask>(); m && m->enabled()) {
            clip = clip.Intersect(BoundsOf(UiPainter::FrameOf(*rt), rt->rect()));
        }
    }
    for (Transform* child : o.transform().Children()) Visit(child->object(), clip, alpha, blocks, out);
}

}  // namespace

void UiPaintContext::Quad(const std::shared_ptr<Texture>& texture, const UiRect& local, Vec2 uvMin,
                          Vec2 uvMax, Vec4 colour) {
    if (local.size.x <= 0.0f || local.size.y <= 0.0f) return;
    UiQuadCmd q;
    q.texture = texture;
    q.corners = {toScreen.Apply(local.min), toScreen.Apply(Vec2(local.max().x, local.min.y)),
                 toScreen.Apply(local.max()), toScreen.Apply(Vec2(local.min.x, local.max().y))};
    // Corners run counter-clockwise from the lower left, while v grows downwards, so the lower
    // edge takes uvMax.y.
    q.uv = {Vec2(uvMin.x, uvMax.y), uvMax, Vec2(uvMax.x, uvMin.y), uvMin};
    q.colour = Final(colour);
    if (q.colour.w <= 0.0f) return;
    list.commands.emplace_back(std::move(q));
}

void UiPaintContext::Rounded(const UiRoundedRectCmd& cmd) {
    UiRoundedRectCmd r = cmd;
    r.transform = toScreen;
    r.fill = Final(cmd.fill);
    r.outline = Final(cmd.outline);
    // A clear fill alone is not enough to drop the shape; a visible outline still needs it.
    if (r.fill.w <= 0.0f && (r.outline.w <= 0.0f || r.outlineWidth <= 0.0f)) return;
    list.commands.emplace_back(std::move(r));
}

void UiPaintContext::Glyph(char32_t codepoint, FontStyle style, float size, Vec2 localPen,
                           Vec4 colour) {
    UiGlyphCmd g;
    g.codepoint = codepoint;
    g.style = style;
    g.size = size;
    g.origin = toScreen.Apply(localPen);
    g.axisX = toScreen.axisX;
    g.axisY = toScreen.axisY;
    g.colour = Final(colour);
    if (g.colour.w <= 0.0f) return;
    list.commands.emplace_back(g);
}

UiAffine UiPainter::FrameOf(const RectTransform& rect) {
    const Mat4 m = rect.transform().LocalToWorldMatrix();
    UiAffine a;
    // Columns 0 and 1 are the axes and column 3 the translation; z is dropped.
    a.origin = Vec2(m[3].x, m[3].y);
    a.axisX = Vec2(m[0].x, m[0].y);
    a.axisY = Vec2(m[1].x, m[1].y);
    return a;
}

void UiPainter::Collect(Canvas& canvas, std::vector<UiPaintItem>& out) {
    const Vec2 screen = canvas.screenSize();
    Visit(canvas.object(), UiRect{Vec2(0.0f), screen}, 1.0f, true, out);
}

void UiPainter::PaintCanvas(Canvas& canvas, UiDrawList& out) {
    // Must come before Collect, which reads the rectangles for its mask clips.
    canvas.UpdateLayout();
    std::vector<UiPaintItem> items;
    Collect(canvas, items);
    bool haveClip = false;
    UiRect clip;
    for (const UiPaintItem& item : items) {
        if (item.alpha <= 0.0f || item.clip.size.x <= 0.0f || item.clip.size.y <= 0.0f) continue;
        const RectTransform* rt = item.graphic->rectTransform();
        if (!rt) continue;
        UiPaintContext ctx{out, *rt, FrameOf(*rt), item.alpha, item.graphic->tint};
        // Cull what lies wholly outside the clip (long scroll lists). Shadows
        // and outlines reach a little beyond the rectangle, hence the margin.
        UiRect bounds = BoundsOf(ctx.toScreen, rt->rect());
        // Moves the corner out by 64 and adds 128 to the size, giving 64 on each side.
        UiRect grown{bounds.min - Vec2(64.0f), bounds.size + Vec2(128.0f)};
        if (!grown.Overlaps(item.clip)) continue;
        // Emits a clip only when it changes, so a run of items under one mask shares a single
        // command. The first painted item of each canvas sends its own, whatever the previous
        // canvas left.
        if (!haveClip || !(clip == item.clip)) {
            out.commands.emplace_back(UiClipCmd{item.clip});
            clip = item.clip;
            haveClip = true;
        }
        item.graphic->Paint(ctx);
    }
}

void UiPainter::Paint(const Scene& scene, UiDrawList& out) {
    out.Clear();
    std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
    // The list has one screen size, taken from the first canvas drawn.
    out.screenSize = canvases.empty() ? Vec2(0.0f) : canvases.front()->screenSize();
    for (Canvas* c : canvases) PaintCanvas(*c, out);
}

}  // namespace engine
