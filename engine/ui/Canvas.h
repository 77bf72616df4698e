#pragma once
// The root of a screen of UI, on a root object together with its
// RectTransform. It scales a reference resolution (the game's 1920x1080
// landscape) to the window, matching width and height half and half by
// default, so a phone-wide 2400x1080 screen and a desktop 1280x720 window
// both keep the layout's proportions. Its Transform sits at the screen's
// centre with the scale factor, so world positions of its elements are
// screen pixels (y up). Canvases draw in sortingOrder, then root order.
// Its layout pass (fitters, layout groups, transforms) runs in OnLateFrame,
// after the tweens and the event system of the frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920.0f, 1080.0f};  // canvas units at scale 1
    float matchWidthOrHeight = 0.5f;             // 0 follows the width, 1 the height
    int sortingOrder = 0;                        // higher draws later, on top
    Vec2 screenSizeOverride{0.0f};               // pixels; zero uses the Input's screen size

    Vec2 screenSize() const;   // pixels
    float scaleFactor() const; // pixels per canvas unit
    Vec2 size() const;         // canvas units

    // Puts the root Transform at the screen's centre with the scale factor.
    void ApplyScreen();
    // Brings every element's rectangle and layout group up to date now.
    void UpdateLayout();

    // The root canvases of active objects, in draw order.
    static std::vector<Canvas*> InDrawOrder(const Scene& scene);
    // UpdateLayout on every canvas of the world's active scene.
    static void ForceUpdateCanvases();
    static float ScaleFor(Vec2 screen, Vec2 reference, float match);

private:
    // Lifecycle
    void OnLateFrame(const FrameTime& t) override;  // the layout pass, after tweens and input
};

}  // namespace engine
