#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {
constexpr float kOpaqueEnough = 0.95f;  // panel alpha that hides its shadow for the eye
constexpr float kRoundedInset = 0.3f;   // of the radius: a rounded corner's reach into the square
}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite.valid()) return;
    rt->SetSize(sprite.pixelSize() / std::max(0.0001f, pixelsPerUnit));
}

void Image::Paint(UiPaintContext& ctx) const {
    const UiRect r = ctx.rect.rect();
    const std::shared_ptr<Texture>& tex = sprite.texture;
    Vec2 uvMin = sprite.uvMin, uvMax = sprite.uvMax;

    if (shadowColour.w > 0.0f) {
        // A plain panel of (near enough) full alpha hides the middle of its
        // shadow: the square inside its rounded corners, less a unit for
        // the smoothed edge, need not be drawn.
        UiRect covered;
        if (type == ImageType::Simple && !tex && ctx.Final(colour).w >= kOpaqueEnough) {
            const float radius = std::min(cornerRadius, 0.5f * std::min(r.size.x, r.size.y));
            const float inset = std::max(0.0f, radius) * kRoundedInset + 1.0f;
            if (r.size.x > 2.0f * inset && r.size.y > 2.0f * inset) {
                covered = UiRect{r.min + Vec2(inset), r.size - Vec2(2.0f * inset)};
            }
        }
        // Two layers, the outer one fainter and larger, read as a soft shadow.
        for (int layer = 0; layer < 2; ++layer) {
            UiRoundedRectCmd s;
            const float grow = layer == 0 ? 4.0f : 0.0f;
            s.local = UiRect{r.min + shadowOffset - Vec2(grow), r.size + Vec2(2.0f * grow)};
            s.radius = cornerRadius + grow;
            s.fill = shadowColour * Vec4(1.0f, 1.0f, 1.0f, layer == 0 ? 0.45f : 0.7f);
            s.covered = covered;
            ctx.Rounded(s);
        }
    }

    switch (type) {
        case ImageType::Sliced: {
            if (!sprite.valid() || !sprite.hasBorder()) break;
            const Vec2 px(static_cast<float>(tex->width), static_cast<float>(tex->height));
            // Border in canvas units, shrunk together when the rectangle is too small.
            Vec4 b = sprite.border / std::max(0.0001f, pixelsPerUnit);
            float fx = (b.x + b.z) > r.size.x && (b.x + b.z) > 0.0f ? r.size.x / (b.x + b.z) : 1.0f;
            float fy = (b.y + b.w) > r.size.y && (b.y + b.w) > 0.0f ? r.size.y / (b.y + b.w) : 1.0f;
            b *= Vec4(fx, fy, fx, fy);
            const float xs[4] = {r.min.x, r.min.x + b.x, r.max().x - b.z, r.max().x};
            const float ys[4] = {r.min.y, r.min.y + b.y, r.max().y - b.w, r.max().y};
            const Vec2 uvBorder = Vec2(sprite.border.x, sprite.border.w) / px;  // left, top
            const Vec2 uvBorderFar = Vec2(sprite.border.z, sprite.border.y) / px;  // right, bottom
            const float us[4] = {uvMin.x, uvMin.x + uvBorder.x, uvMax.x - uvBorderFar.x, uvMax.x};
            // v grows down: the bottom row of the rectangle takes the bottom of the texture.
            const float vs[4] = {uvMax.y, uvMax.y - uvBorderFar.y, uvMin.y + uvBorder.y, uvMin.y};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    UiRect cell = UiRect::FromMinMax(Vec2(xs[i], ys[j]), Vec2(xs[i + 1], ys[j + 1]));
                    ctx.Quad(tex, cell, Vec2(us[i], vs[j + 1]), Vec2(us[i + 1], vs[j]), colour);
                }
            }
            return;
        }
        case ImageType::Filled: {
            const float f = Clamp01(fillAmount);
            UiRect part = r;
            if (fillMethod == FillMethod::Horizontal) {
                part.size.x = r.size.x * f;
                const float uw = (uvMax.x - uvMin.x) * f;
                if (fillOrigin == 1) {
                    part.min.x = r.max().x - part.size.x;
                    uvMin.x = uvMax.x - uw;
                } else {
                    uvMax.x = uvMin.x + uw;
                }
            } else {
                part.size.y = r.size.y * f;
                const float vh = (uvMax.y - uvMin.y) * f;
                if (fillOrigin == 1) {
                    part.min.y = r.max().y - part.size.y;
                    uvMax.y = uvMin.y + vh;
                } else {
                    uvMin.y = uvMax.y - vh;
                }
            }
            ctx.Quad(tex, part, uvMin, uvMax, colour);
            return;
        }
        case ImageType::Simple:
            break;
    }

    UiRect drawn = r;
    if (preserveAspect && sprite.valid()) {
        const Vec2 px = sprite.pixelSize();
        if (px.x > 0.0f && px.y > 0.0f && r.size.x > 0.0f && r.size.y > 0.0f) {
            const float k = std::min(r.size.x / px.x, r.size.y / px.y);
            const Vec2 s = px * k;
            drawn = UiRect{r.center() - s * 0.5f, s};
        }
    }
    if (cornerRadius > 0.0f || outlineWidth > 0.0f) {
        UiRoundedRectCmd c;
        c.texture = tex;
        c.uvMin = uvMin;
        c.uvMax = uvMax;
        c.local = drawn;
        c.radius = std::min(cornerRadius, 0.5f * std::min(drawn.size.x, drawn.size.y));
        c.fill = colour;
        c.outline = outlineColour;
        c.outlineWidth = outlineWidth;
        ctx.Rounded(c);
        return;
    }
    ctx.Quad(tex, drawn, uvMin, uvMax, colour);
}

}  // namespace engine
