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
#include "tests/support/ScreenFixture.h"

namespace engine::test {

class MenuFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        game::SimpleMapMenu::ResetConfiguration();
        game::Menu::isStoryGame = false;
        game::Menu::isCostumGame = false;
        AppControl::Reset();
        game::RegisterGameScenes(h.world(), std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
    }
    void TearDown() override {
        UrlOpener::Install(nullptr);
        AppControl::Reset();
        game::SimpleMapMenu::ResetConfiguration();
        game::Menu::isStoryGame = false;
        game::Menu::isCostumGame = false;
        ScreenFixture::TearDown();
    }
    // Loads scene 0 (at the end of a frame) and runs its first frame.
    void LoadMenu() {
        h.world().LoadScene(0);
        Frame(2);
        ASSERT_EQ(h.scene().buildIndex(), 0);
        menu = h.scene().FindFirst<game::Menu>();
        ASSERT_NE(menu, nullptr);
    }
    Object* Find(const char* name) const { return h.world().activeScene().FindObject(name); }
    Object& Panel(const std::string& name) const {
        auto it = menu->menuDict.find(name);
        EXPECT_NE(it, menu->menuDict.end()) << name;
        return *it->second.Get();
    }
    // A press and release at the middle of a widget found by name, or under a parent.
    using ScreenFixture::Click;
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

    game::Menu* menu = nullptr;
};

}  // namespace engine::test
