#pragma once
// Something a canvas draws for its object: an image or a label. It has a
// colour (tweened by colour and fade tweens), a tint that the widget it
// belongs to sets for its pressed and disabled looks (kept apart so the
// game's own colour survives), and whether it catches the pointer. The
// painter calls Paint in hierarchy order; it needs a RectTransform beside it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
struct UiPaintContext;

class UiGraphic : public Component {
public:
    Vec4 colour{1.0f};          // straight-alpha RGBA
    bool raycastTarget = true;  // the pointer stops here (also when fully transparent)
    Vec4 tint{1.0f};            // set by a Button or other widget; multiplies colour

    RectTransform* rectTransform() const;
    // Adds this graphic's shapes to the draw list.
    virtual void Paint(UiPaintContext& context) const = 0;
};

}  // namespace engine
