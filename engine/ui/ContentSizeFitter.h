#pragma once
// Sizes its own RectTransform to what its content wants along each chosen
// axis: the size its layout group reports, or its label's text size. A
// scroll view's content carries one so the view knows how far it scrolls.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();  // now; the layout calls it every frame
};

}  // namespace engine
