#pragma once
// The main menu loaded from the game's own scenes, with an in-memory store,
// the configuration at its defaults and a pointer that presses widgets.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Object.h"
#include "engine/media/Input.h"
#include "engine/services/AppControl.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::OpenInMemory();
        game::SimpleMapMenu::ResetConfiguration();
        game::Menu::isStoryGame = false;
        game::Menu::isCostumGame = false;
        AppControl::Reset();
        Input::Get().Reset();
        Input::Get().SetScreenSize({1280.0f, 720.0f});
        game::RegisterGameScenes(h.world(), std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
    }
    void TearDown() override {
        Input::Get().Reset();
        UrlOpener::Install(nullptr);
        AppControl::Reset();
        game::SimpleMapMenu::ResetConfiguration();
        game::Menu::isStoryGame = false;
        game::Menu::isCostumGame = false;
        PreferenceStore::Close();
    }
    // Loads scene 0 (at the end of a frame) and runs its first frame.
    void LoadMenu() {
        h.world().LoadScene(0);
        Frame(2);
        ASSERT_EQ(h.scene().buildIndex(), 0);
        menu = h.scene().FindFirst<game::Menu>();
        ASSERT_NE(menu, nullptr);
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Input::Get().BeginFrame();
            h.RunFrame();
        }
    }
    Object* Find(const char* name) const { return h.world().activeScene().FindObject(name); }
    Object& Panel(const std::string& name) const {
        auto it = menu->menuDict.find(name);
        EXPECT_NE(it, menu->menuDict.end()) << name;
        return *it->second.Get();
    }
    // A press and release at the middle of a widget (found by name, or under a parent).
    void Click(Object& widget) {
        const Vec2 at = widget.GetComponent<RectTransform>()->ScreenRect().center();
        Input::Get().BeginFrame();
        Input::Get().PointerPress(at);
        h.RunFrame();
        Input::Get().BeginFrame();
        Input::Get().PointerRelease(at);
        h.RunFrame();
    }
    void Click(const char* name) {
        Object* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->activeInHierarchy()) << name;
        Click(*o);
    }
    void Click(Object& parent, const char* child) {
        Transform* t = parent.transform().Find(child);
        ASSERT_NE(t, nullptr) << child;
        Click(t->object());
    }
    double Now() { return h.clock().frame().time; }

    mutable SceneHarness h;
    game::Menu* menu = nullptr;
};

}  // namespace engine::test
