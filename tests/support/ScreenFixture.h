#pragma once
// A headless scene on a 1280x720 screen with an in-memory store and a
// pointer that taps: what every test of the game's screens starts from.
// Each frame begins a fresh input frame, as the desktop loop does.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::OpenInMemory();
        Input::Get().Reset();
        Input::Get().SetScreenSize({1280.0f, 720.0f});
    }
    void TearDown() override {
        Input::Get().Reset();
        PreferenceStore::Close();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Input::Get().BeginFrame();
            h.RunFrame();
        }
    }
    // A press and release at a screen point, one frame each.
    void Tap(Vec2 at) {
        Input::Get().BeginFrame();
        Input::Get().PointerPress(at);
        h.RunFrame();
        Input::Get().BeginFrame();
        Input::Get().PointerRelease(at);
        h.RunFrame();
    }
    // The same at the middle of a widget.
    void Click(Object& widget) { Tap(widget.GetComponent<RectTransform>()->ScreenRect().center()); }
    void Click(Component& widget) { Click(widget.object()); }
    // The screen point at the middle of the active scene's widget of that name.
    Vec2 CentreOf(const char* name) const {
        Object* o = h.scene().FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<RectTransform>()->ScreenRect().center() : Vec2(0.0f);
    }

    mutable SceneHarness h;
};

}  // namespace engine::test
