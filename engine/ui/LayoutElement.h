#pragma once
// Tells the layout group above what size this element wants, or to leave
// it alone. Negative values mean "not set": the group then asks the
// element's own layout group or label, or keeps its current size.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;    // the parent's group neither places nor counts it
    float preferredWidth = -1.0f;   // canvas units
    float preferredHeight = -1.0f;  // canvas units
    float flexibleWidth = -1.0f;    // share of the space left over, when the group controls width
    float flexibleHeight = -1.0f;   // the same for height
};

}  // namespace engine
