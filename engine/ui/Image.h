#pragma once
// A picture or a plain panel: a sprite (or none, for plain colour) stretched
// over the RectTransform, 9-sliced by the sprite's border, or filled part
// way (bars, cool-downs). Rounded corners, an outline and a drop shadow
// make panels and buttons look like a phone game's without any art. Catches
// the pointer unless raycastTarget is false.
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public UiGraphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;     // Simple: fit the sprite's aspect inside the rectangle
    float pixelsPerUnit = 1.0f;      // Sliced: texture pixels per canvas unit of the border
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;              // Filled: 0 fills from the left / bottom, 1 from the right / top
    float fillAmount = 1.0f;         // Filled: 0 .. 1
    float cornerRadius = 0.0f;       // canvas units; Simple images only
    Vec4 outlineColour{0.0f};        // drawn inside the edge when outlineWidth > 0
    float outlineWidth = 0.0f;       // canvas units
    Vec4 shadowColour{0.0f};         // a soft-looking drop shadow when alpha > 0
    Vec2 shadowOffset{0.0f, -8.0f};  // canvas units

    // Sizes the RectTransform to the sprite's pixels over pixelsPerUnit.
    void SetNativeSize();
    void Paint(UiPaintContext& context) const override;
};

}  // namespace engine
