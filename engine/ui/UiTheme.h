#pragma once
// The look the UiFactory builds with: bright, rounded, phone-game panels
// and buttons on deep blue. Screens may change the default theme before
// building, or pass their own.
#include "engine/core/Math.h"

namespace engine {

struct UiTheme {
    Vec4 panel{0.10f, 0.14f, 0.28f, 0.96f};
    Vec4 panelOutline{1.0f, 1.0f, 1.0f, 0.14f};
    float panelRadius = 32.0f;            // canvas units
    Vec4 shadow{0.0f, 0.0f, 0.0f, 0.35f};
    Vec4 button{1.0f, 0.74f, 0.16f, 1.0f};
    Vec4 buttonOutline{1.0f, 0.93f, 0.62f, 0.9f};
    Vec4 buttonText{0.28f, 0.14f, 0.02f, 1.0f};
    float buttonRadius = 26.0f;
    Vec4 text{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 mutedText{0.72f, 0.78f, 0.90f, 1.0f};
    Vec4 field{0.05f, 0.08f, 0.17f, 1.0f};
    Vec4 fieldOutline{0.45f, 0.62f, 1.0f, 0.7f};
    Vec4 accent{0.36f, 0.86f, 0.46f, 1.0f};  // slider fill, toggle check
    float fontSize = 36.0f;               // canvas units
    float outline = 3.0f;                 // canvas units

    static UiTheme& Default();
};

}  // namespace engine
