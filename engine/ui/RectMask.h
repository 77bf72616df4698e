#pragma once
// Clips everything below its object to its rectangle (the screen-aligned
// bounds of it, when rotated), for drawing and for the pointer alike: the
// viewport of a scroll view carries one.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
public:
    float softness = 0.0f;  // reserved: edges are hard
};

}  // namespace engine
