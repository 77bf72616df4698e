/*
 * Turns the UI's painted command list into ImGui draw calls. Init fills ImGui's font atlas; for a
 * frame, Prepare paints the scene into the list and finds the panels' opaque areas, then Draw
 * walks that list, calling Prepare itself if it has not run. The list and the opaque areas have y
 * up while ImGui has y down, so positions are flipped as they are drawn. Textures come from a
 * source the owner sets or from this class's own cache, which Draw sweeps at its end.
 */
#include "app/UiRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/Input.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiPainter.h"

namespace app {
namespace {

// Pixel sizes the atlas holds; a glyph is drawn from the smallest size at
// least as large as it appears (scaled down a little), so text stays crisp
// from 720p to 4K. Bold gets a larger size for titles.
constexpr float kSizes[] = {16.0f, 24.0f, 34.0f, 48.0f, 68.0f};
constexpr float kBoldTitleSize = 96.0f;

ImU32 Colour(const engine::Vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(engine::Clamp01(c.x), engine::Clamp01(c.y), engine::Clamp01(c.z), engine::Clamp01(c.w)));
}

}  // namespace

struct UiRenderer::Impl {
    struct Face {
        std::vector<ImFont*> fonts;  // ascending size
    };
    Face faces[2];                   // regular, bold
    // Pairs of first and last code point, ended by 0. ImGui keeps the pointer until the atlas is
    // built, so this must outlive Init and stay unchanged.
    ImVector<ImWchar> ranges;
    bool fontsLoaded = false;
    TextureSource source;
    // The weak pointer lets the cache notice that a texture has died without keeping it alive;
    // `version` is the one last uploaded.
    struct OwnTexture {
        std::weak_ptr<engine::Texture> owner;
        GLuint name = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const engine::Texture*, OwnTexture> own;
    engine::UiDrawList list;
    std::vector<engine::UiRect> opaque;  // window pixels, y up
    bool prepared = false;               // list holds this frame's paint
    float height = 0.0f;
    bool warnedSize = false;

    // With a height of 720, y = 700 becomes 20. Draw must set `height` before anything is placed
    // with this.
    ImVec2 P(engine::Vec2 p) const { return ImVec2(p.x, height - p.y); }

    // Takes the first font that is big enough, so `fonts` must stay ascending. The 2% slack lets
    // 24.4 pixels use the 24 size (24.4 * 0.98 = 23.9) instead of the 34. Above the largest size,
    // 68 for regular and 96 for bold, the last one is scaled up. Bold falls back to regular when
    // it has no fonts; null means there is none at all.
    ImFont* FontFor(engine::FontStyle style, float pixels) const {
        const Face& f = faces[style == engine::FontStyle::Bold ? 1 : 0];
        const Face& any = f.fonts.empty() ? faces[0] : f;
        if (any.fonts.empty()) return nullptr;
        for (ImFont* font : any.fonts) {
            if (font->FontSize >= pixels * 0.98f) return font;
        }
        return any.fonts.back();
    }

    // GL name for a texture, or 0 when it is null, empty or has fewer than 4 bytes per pixel;
    // callers then fill with plain colour. The own cache returns its name while the version
    // matches, so changed pixels need a changed version to be uploaded.
    GLuint Upload(const std::shared_ptr<engine::Texture>& t) {
        if (!t || t->width <= 0 || t->height <= 0 ||
            t->pixels.size() < static_cast<size_t>(t->width) * t->height * 4) {
            return 0;
        }
        if (source) return source(t);
        OwnTexture& slot = own[t.get()];
        // Fills a new slot, or takes over one whose address now belongs to another texture. The
        // old GL name is kept for reuse, as dropping it would leak it.
        if (slot.owner.lock() != t) slot = OwnTexture{t, slot.name, 0};
        if (slot.name != 0 && slot.version == t->version) return slot.name;
        // The binding is put back at the end, so code around the UI does not find another texture
        // bound.
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        if (slot.name == 0) glGenTextures(1, &slot.name);
        glBindTexture(GL_TEXTURE_2D, slot.name);
        const bool nearest = t->filter == engine::TextureFilter::Nearest;
        const GLint wrap = t->wrap == engine::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
        // A mipmap filter needs the full chain, or GL treats the texture as incomplete; the
        // condition here therefore matches the one that generates mipmaps below.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        nearest ? GL_NEAREST : (t->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows from the top, as the texture keeps them: v = 0 is the top row.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->pixels.data());
        if (t->mipmaps && !nearest) glGenerateMipmap(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        slot.version = t->version;
        return slot.name;
    }

    // Deletes GL textures whose owner is gone. The command list holds shared pointers, so the
    // textures drawn this frame are not expired here and their names last until ImGui renders.
    void Sweep() {
        for (auto it = own.begin(); it != own.end();) {
            if (it->second.owner.expired()) {
                if (it->second.name) glDeleteTextures(1, &it->second.name);
                it = own.erase(it);
            } else {
                ++it;
            }
        }
    }

    // The parts of plain, fully opaque, upright panels that no rounded
    // corner, edge blending or clip can leave see-through, on whole pixels
    // a pixel inside the panel's edge.
    void FindOpaqueAreas(engine::Vec2 windowSize) {
        opaque.clear();
        engine::Vec2 clipLo(0.0f), clipHi = windowSize;
        for (const engine::UiDrawCmd& cmd : list.commands) {
            if (const auto* c = std::get_if<engine::UiClipCmd>(&cmd)) {
                clipLo = glm::max(c->rect.min, engine::Vec2(0.0f));
                clipHi = glm::min(c->rect.max(), windowSize);
                continue;
            }
            if (const auto* q = std::get_if<engine::UiQuadCmd>(&cmd)) {
                // Corners bottom-left, bottom-right, top-right, top-left.
                const auto& c = q->corners;
                // The comparison is exact, so a quad turned even slightly is left out, which only
                // gives up a saving. Mirrored and empty quads fail the last two tests.
                const bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x &&
                                     c[1].x == c[2].x && c[2].x > c[0].x && c[2].y > c[0].y;
                if (q->texture || q->colour.w < 0.999f || !upright) continue;
                Keep(c[0] + 1.0f, c[2] - 1.0f, clipLo, clipHi);
                continue;
            }
            const auto* r = std::get_if<engine::UiRoundedRectCmd>(&cmd);
            // Glyphs arrive here with a null r. A panel with a covered part is skipped because
            // Rounded leaves that part unpainted.
            if (!r || r->texture || r->fill.w < 0.999f || !r->transform.axisAligned() ||
                r->covered.size.x > 0.0f || r->covered.size.y > 0.0f) {
                continue;
            }
            // The corners of this rectangle lie on the rounded corners' arcs.
            constexpr float kArcInset = 0.2929f;  // 1 - 1/sqrt(2)
            const float radius = std::min(std::max(0.0f, r->radius),
                                          0.5f * std::min(r->local.size.x, r->local.size.y));
            // Radius 20 at scale 1.5 gives 20 * 0.2929 * 1.5 + 1, about 9.8 pixels; the extra
            // pixel stays clear of the blended edge.
            const float inset = radius * kArcInset * glm::length(r->transform.axisX) + 1.0f;
            Keep(r->transform.Apply(r->local.min) + inset, r->transform.Apply(r->local.max()) - inset,
                 clipLo, clipHi);
        }
    }

    // Rounds inwards so that partly covered pixels are left out: 10.3 to 100.7 becomes 11 to 100.
    // An area clipped away entirely has a negative size and fails the same test as a small one.
    void Keep(engine::Vec2 lo, engine::Vec2 hi, engine::Vec2 clipLo, engine::Vec2 clipHi) {
        constexpr float kSmallest = 16.0f;  // pixels: smaller areas are not worth it
        const engine::Vec2 a = glm::ceil(glm::max(lo, clipLo)), b = glm::floor(glm::min(hi, clipHi));
        if (b.x - a.x < kSmallest || b.y - a.y < kSmallest) return;
        opaque.push_back(engine::UiRect{a, b - a});
    }

    // The corners are taken in reverse to start at the top left, and the uv indices follow the
    // same order; changing one without the other would turn or mirror the image.
    void Quad(ImDrawList* dl, const engine::UiQuadCmd& q) {
        const ImU32 col = Colour(q.colour);
        // Corners bottom-left, bottom-right, top-right, top-left.
        const ImVec2 a = P(q.corners[3]), b = P(q.corners[2]), c = P(q.corners[1]), d = P(q.corners[0]);
        if (GLuint tex = Upload(q.texture)) {
            dl->AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), a, b, c, d,
                             ImVec2(q.uv[3].x, q.uv[3].y), ImVec2(q.uv[2].x, q.uv[2].y),
                             ImVec2(q.uv[1].x, q.uv[1].y), ImVec2(q.uv[0].x, q.uv[0].y), col);
        } else {
            dl->AddQuadFilled(a, b, c, d, col);
        }
    }

    // A filled rounded rectangle less the part `covered` (local units) that
    // is painted over next: drawn in up to four strips around it, each
    // clipped, on whole pixels so that they neither overlap nor leave a gap.
    void FillAround(ImDrawList* dl, ImVec2 pmin, ImVec2 pmax, const engine::UiAffine& t,
                    const engine::UiRect& covered, ImU32 colour, float radius) {
        const engine::Vec2 lo = t.Apply(covered.min), hi = t.Apply(covered.max());
        const float x0 = std::floor(pmin.x) - 1.0f, y0 = std::floor(pmin.y) - 1.0f;
        const float x3 = std::ceil(pmax.x) + 1.0f, y3 = std::ceil(pmax.y) + 1.0f;
        // The hole rounds inwards: covered from 10.4 to 50.6 gives 11 and 50, so the strips reach
        // slightly under what is painted next instead of leaving a gap. The clamps keep x0, x1, x2
        // and x3 in ascending order even when `covered` sticks out of the panel.
        const float x1 = std::clamp(std::ceil(lo.x), x0, x3), x2 = std::clamp(std::floor(hi.x), x1, x3);
        const float y1 = std::clamp(std::ceil(height - hi.y), y0, y3);
        const float y2 = std::clamp(std::floor(height - lo.y), y1, y3);
        const ImVec4 strips[4] = {{x0, y0, x3, y1}, {x0, y2, x3, y3}, {x0, y1, x1, y2}, {x2, y1, x3, y2}};
        for (const ImVec4& s : strips) {
            if (s.z <= s.x || s.w <= s.y) continue;
            // The whole rectangle is drawn for each strip and clipped, so the rounded corners keep
            // their shape wherever the strips cut. The clip is intersected with the UI's current
            // one.
            dl->PushClipRect(ImVec2(s.x, s.y), ImVec2(s.z, s.w), true);
            dl->AddRectFilled(pmin, pmax, colour, radius);
            dl->PopClipRect();
        }
    }

    void Rounded(ImDrawList* dl, const engine::UiRoundedRectCmd& r) {
        const engine::UiAffine& t = r.transform;
        const float scale = glm::length(t.axisX);
        const float radius = std::max(0.0f, r.radius) * scale;
        if (t.axisAligned()) {
            const engine::Vec2 lo = t.Apply(r.local.min), hi = t.Apply(r.local.max());
            const ImVec2 pmin(lo.x, height - hi.y), pmax(hi.x, height - lo.y);
            if (r.fill.w > 0.0f && !r.texture && r.covered.size.x > 0.0f &&
                r.covered.size.y > 0.0f) {
                FillAround(dl, pmin, pmax, t, r.covered, Colour(r.fill), radius);
            } else if (r.fill.w > 0.0f) {
                if (GLuint tex = Upload(r.texture)) {
                    dl->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), pmin,
                                        pmax, ImVec2(r.uvMin.x, r.uvMin.y), ImVec2(r.uvMax.x, r.uvMax.y),
                                        Colour(r.fill), radius);
                } else {
                    dl->AddRectFilled(pmin, pmax, Colour(r.fill), radius);
                }
            }
            if (r.outlineWidth > 0.0f && r.outline.w > 0.0f) {
                const float w = r.outlineWidth * scale;
                // ImGui strokes centred on the path. Moving it in by half the width keeps the
                // outline inside the panel: a width of 4 on 0 to 100 runs along 2 and 98 and
                // covers 0 to 4 and 96 to 100.
                const ImVec2 inset(w * 0.5f, w * 0.5f);
                dl->AddRect(ImVec2(pmin.x + inset.x, pmin.y + inset.y),
                            ImVec2(pmax.x - inset.x, pmax.y - inset.y), Colour(r.outline),
                            std::max(0.0f, radius - w * 0.5f), 0, w);
            }
            return;
        }
        // Turned or mirrored: a polygon of the rounded outline in the element's frame.
        std::vector<ImVec2> pts;
        const float lr = std::min(r.radius, 0.5f * std::min(r.local.size.x, r.local.size.y));
        const engine::Vec2 lo = r.local.min, hi = r.local.max();
        // Counter-clockwise from the top right, so that corner c owns the quarter turn starting at
        // c * 90 degrees: c = 1, i = 4 of 8 gives 135 degrees, up and left from the top-left
        // centre.
        const engine::Vec2 centres[4] = {{hi.x - lr, hi.y - lr}, {lo.x + lr, hi.y - lr},
                                         {lo.x + lr, lo.y + lr}, {hi.x - lr, lo.y + lr}};
        const int steps = lr > 0.0f ? 8 : 1;
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < steps; ++i) {
                const float a = (static_cast<float>(c) + static_cast<float>(i) / steps) * engine::kPi * 0.5f;
                pts.push_back(P(t.Apply(centres[c] + engine::Vec2(std::cos(a), std::sin(a)) * lr)));
            }
        }
        if (r.fill.w > 0.0f) dl->AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), Colour(r.fill));
        if (r.outlineWidth > 0.0f && r.outline.w > 0.0f) {
            dl->AddPolyline(pts.data(), static_cast<int>(pts.size()), Colour(r.outline),
                            ImDrawFlags_Closed, r.outlineWidth * scale);
        }
    }

    void Glyph(ImDrawList* dl, const engine::UiGlyphCmd& g) {
        ImFont* font = FontFor(g.style, g.pixelSize());
        if (!font) return;
        const ImFontGlyph* glyph = font->FindGlyphNoFallback(static_cast<ImWchar>(g.codepoint));
        if (!glyph) glyph = font->FallbackGlyph;
        if (!glyph || !glyph->Visible) return;
        // ImGui keeps glyph boxes relative to the line top; the baseline lies
        // the rounded ascent below it.
        const float baseline = std::floor(font->Ascent + 0.5f);
        const float k = g.size / font->FontSize;  // atlas pixels to the label's units
        // Turns a box position in atlas pixels into an ImGui position along the glyph's own axes,
        // so turned text works too. With the baseline at 32, a top edge of 8 lies 24 atlas pixels
        // above it.
        auto at = [&](float x, float yDown) {
            return P(g.origin + g.axisX * (x * k) + g.axisY * ((baseline - yDown) * k));
        };
        const ImVec2 a = at(glyph->X0, glyph->Y0), b = at(glyph->X1, glyph->Y0);
        const ImVec2 c = at(glyph->X1, glyph->Y1), d = at(glyph->X0, glyph->Y1);
        // Room for the two triangles must be reserved first, as PrimQuadUV only writes. It uses
        // the list's current texture, which must be the font atlas; the image calls above put that
        // back when they are done.
        dl->PrimReserve(6, 4);
        dl->PrimQuadUV(a, b, c, d, ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V0),
                       ImVec2(glyph->U1, glyph->V1), ImVec2(glyph->U0, glyph->V1), Colour(g.colour));
    }
};

UiRenderer::UiRenderer() : impl(std::make_unique<Impl>()) {}
// Needs the GL context that made the textures. Names from a texture source are not in `own` and
// stay with the source.
UiRenderer::~UiRenderer() {
    for (auto& [key, slot] : impl->own) {
        if (slot.name) glDeleteTextures(1, &slot.name);
    }
}

void UiRenderer::SetTextureSource(TextureSource source) { impl->source = std::move(source); }

const engine::UiDrawList& UiRenderer::lastDrawList() const { return impl->list; }

const std::vector<engine::UiRect>& UiRenderer::opaqueAreas() const { return impl->opaque; }

// Painting ahead of Draw lets the caller read opaqueAreas before it draws what lies under the UI.
// One paint serves one Draw, so both need the same window size.
void UiRenderer::Prepare(engine::Scene& scene, engine::Vec2 windowSize) {
    engine::UiPainter::Paint(scene, impl->list);
    impl->FindOpaqueAreas(windowSize);
    impl->prepared = true;
}

bool UiRenderer::Init(const std::filesystem::path& contentDir) {
    engine::UiFont& measure = engine::UiFont::Get();
    std::error_code ec;
    const std::filesystem::path shipped = contentDir / "fonts";
    if (std::filesystem::exists(shipped / "DejaVuSans.ttf", ec)) {
        measure.Load(shipped / "DejaVuSans.ttf", shipped / "DejaVuSans-Bold.ttf");
    }
    ImGuiIO& io = ImGui::GetIO();
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();  // ImGui's own windows keep theirs

    impl->ranges.clear();
    for (const auto& [lo, hi] : engine::UiFont::GlyphRanges()) {
        // ImWchar is 16 bits by default: a range starting at 0x1F300 is dropped, and one from
        // 0xFF00 to 0x10FFF is cut at 0xFFFF.
        if (lo > 0xFFFF) continue;
        impl->ranges.push_back(static_cast<ImWchar>(lo));
        impl->ranges.push_back(static_cast<ImWchar>(std::min<char32_t>(hi, 0xFFFF)));
    }
    impl->ranges.push_back(0);

    int loaded = 0;
    for (int s = 0; s < 2; ++s) {
        const auto style = s == 0 ? engine::FontStyle::Regular : engine::FontStyle::Bold;
        const std::vector<uint8_t>& data = measure.FileData(style);
        if (data.empty()) continue;
        std::vector<float> sizes(std::begin(kSizes), std::end(kSizes));
        if (s == 1) sizes.push_back(kBoldTitleSize);
        for (float px : sizes) {
            ImFontConfig cfg;
            cfg.FontDataOwnedByAtlas = false;  // the engine's font keeps the bytes
            // The 16 and 24 sizes get twice the horizontal samples, where blur shows most; the
            // larger ones save atlas space.
            cfg.OversampleH = px < 30.0f ? 2 : 1;
            cfg.OversampleV = 1;
            cfg.PixelSnapH = false;
            std::snprintf(cfg.Name, sizeof(cfg.Name), "UI %s %.0fpx", s == 0 ? "Regular" : "Bold", px);
            ImFont* f = io.Fonts->AddFontFromMemoryTTF(const_cast<uint8_t*>(data.data()),
                                                      static_cast<int>(data.size()), px, &cfg,
                                                      impl->ranges.Data);
            if (f) {
                impl->faces[s].fonts.push_back(f);
                ++loaded;
            }
        }
    }
    impl->fontsLoaded = loaded > 0;
    if (!impl->fontsLoaded) {
        engine::Log::Error("UI fonts could not be loaded; the UI text uses ImGui's built-in font");
        if (!io.Fonts->Fonts.empty()) impl->faces[0].fonts.push_back(io.Fonts->Fonts[0]);
    }
    return impl->fontsLoaded;
}

void UiRenderer::Draw(engine::Scene& scene, ImDrawList* dl, engine::Vec2 windowSize) {
    if (!dl) return;
    const engine::Vec2 inputSize = engine::Input::Get().screenSize();
    if (!impl->warnedSize && glm::length(inputSize - windowSize) > 0.5f) {
        impl->warnedSize = true;
        engine::Log::Warning("The UI is laid out for {}x{} but drawn into {}x{}: feed Input the window size",
                             inputSize.x, inputSize.y, windowSize.x, windowSize.y);
    }
    if (!impl->prepared) Prepare(scene, windowSize);
    impl->prepared = false;
    impl->height = windowSize.y;
    // Not intersected with the clip already on the list, so the UI can cover the whole window.
    dl->PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(windowSize.x, windowSize.y), false);
    bool clipPushed = false;
    for (const engine::UiDrawCmd& cmd : impl->list.commands) {
        if (const auto* q = std::get_if<engine::UiQuadCmd>(&cmd)) {
            impl->Quad(dl, *q);
        } else if (const auto* r = std::get_if<engine::UiRoundedRectCmd>(&cmd)) {
            impl->Rounded(dl, *r);
        } else if (const auto* g = std::get_if<engine::UiGlyphCmd>(&cmd)) {
            impl->Glyph(dl, *g);
        } else if (const auto* c = std::get_if<engine::UiClipCmd>(&cmd)) {
            // At most one UI clip is on the stack: a new rectangle replaces the old one instead of
            // nesting, and the single pop after the loop relies on that.
            if (clipPushed) dl->PopClipRect();
            const engine::Vec2 lo = c->rect.min, hi = c->rect.max();
            // The flip swaps the edges and rounding goes outwards: in a 720-high window, y from
            // 100.5 to 300.2 becomes 419 to 620.
            dl->PushClipRect(ImVec2(std::floor(lo.x), std::floor(windowSize.y - hi.y)),
                             ImVec2(std::ceil(hi.x), std::ceil(windowSize.y - lo.y)), true);
            clipPushed = true;
        }
    }
    if (clipPushed) dl->PopClipRect();
    dl->PopClipRect();
    impl->Sweep();
}

}  // namespace app
