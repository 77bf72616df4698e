/*
 * Drives the UI scene by feeding the process-wide Input singleton and then stepping the harness by
 * kStep, so the scene sees each pointer, key or text event in a frame of its own. Input.BeginFrame
 * has to come before the event and the scene step after it, which is the order each helper keeps.
 * Since Input outlives the rig, it is reset both when the rig is built and when it is destroyed.
 */
#include "tests/engine/ui/UiTestRig.h"

#include "engine/ui/UiFactory.h"

namespace engine::test {

UiTestRig::UiTestRig() {
    Input::Get().Reset();
    Input::Get().SetScreenSize(Vec2(1920.0f, 1080.0f));
    canvas = &UiFactory::CreateCanvas(h.scene(), "Canvas");
}

UiTestRig::~UiTestRig() { Input::Get().Reset(); }

void UiTestRig::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        Input::Get().BeginFrame();
        h.RunFrame(kStep);
    }
}

void UiTestRig::Press(Vec2 pixel) {
    Input::Get().BeginFrame();
    Input::Get().PointerPress(pixel);
    h.RunFrame(kStep);
}

void UiTestRig::MoveTo(Vec2 pixel) {
    Input::Get().BeginFrame();
    Input::Get().PointerMove(pixel);
    h.RunFrame(kStep);
}

void UiTestRig::Release(Vec2 pixel) {
    Input::Get().BeginFrame();
    Input::Get().PointerRelease(pixel);
    h.RunFrame(kStep);
}

// Takes steps + 2 frames. From x = 0 to x = 100 in 4 steps, the moves land on 25, 50, 75 and 100,
// so the release happens where the pointer already is. With zero steps there is no move at all.
void UiTestRig::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
}

void UiTestRig::Type(const std::string& utf8) {
    Input::Get().BeginFrame();
    Input::Get().TypeText(utf8);
    h.RunFrame(kStep);
}

// Press and release get separate frames, so the scene runs once with the key down before it goes
// up.
void UiTestRig::Key(const std::string& name) {
    Input::Get().BeginFrame();
    Input::Get().KeyPress(name);
    h.RunFrame(kStep);
    Input::Get().BeginFrame();
    Input::Get().KeyRelease(name);
    h.RunFrame(kStep);
}

}  // namespace engine::test
