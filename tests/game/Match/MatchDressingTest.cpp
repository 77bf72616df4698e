// The whole match dressed: the warning on the real notice panel, waves on
// the sea, grass on the fields, and the developer texture switch on the
// player's kite, placed the way the match scene places them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Match/GrassGPUInstancer.h"
#include "game/Match/OmbakLoopX_MajuMundurY.h"
#include "game/Match/TextureSwitcher3D.h"
#include "game/Match/ZonaKedipVisualizer.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/MatchRules.h"
#include "game/Scenes/MatchScene.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using namespace game;

class MatchDressingTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimpleMapMenu::ResetConfiguration();
        Input::Get().Reset();
        const auto content = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";
        h.Build([&] { match = BuildMatchScene(h.scene(), content); });
        for (Object* o : h.scene().AllObjects()) {
            if (o->name().rfind("Map_", 0) == 0) maps.push_back(o);
        }
        kite = match.player.kite->GetComponent<LayanganController>();
        zona = h.scene().FindFirst<ZonaKedipVisualizer>();
    }
    void TearDown() override {
        Input::Get().Reset();
        SimpleMapMenu::ResetConfiguration();
        LayanganController::isPaused = false;
    }

    SceneHarness h;
    MatchParts match;
    std::vector<Object*> maps;  // in map order
    LayanganController* kite = nullptr;
    ZonaKedipVisualizer* zona = nullptr;
};

TEST_F(MatchDressingTest, KiteOutOfItsZoneShowsTheNoticeAndOutlineOnTheHud) {
    h.RunUntil([&] { return !kite->isIntro; }, 1200);
    ASSERT_FALSE(kite->isIntro);
    h.RunFrames(2);
    EXPECT_FALSE(zona->showZona);
    kite->maxVerticalAngle = 1.0f;
    h.RunFrames(2);
    EXPECT_TRUE(zona->showZona);
    EXPECT_TRUE(match.hud.notice->GetComponent<Animator>()->GetBool("isNotif"));
    EXPECT_EQ(match.hud.noticeText->text, "Out of zone! Taking damage");
    EXPECT_TRUE(zona->lr->enabled());
}

TEST_F(MatchDressingTest, ShownMapScrollsItsWaterAndDrawsItsGrass) {
    h.RunSeconds(2.0);
    // Only the map the loader shows runs; the rice field by default.
    ASSERT_TRUE(maps[0]->activeInHierarchy());
    const auto water = h.scene().FindAll<OmbakLoopX_MajuMundurY>();
    ASSERT_FALSE(water.empty());
    for (auto* w : water) {
        EXPECT_TRUE(w->rend->hasOwnMaterial());
        EXPECT_GT(w->rend->sharedMaterial()->mainTextureOffset.x, 0.0f);
    }
    const auto grass = h.scene().FindAll<GrassGPUInstancer>();
    ASSERT_EQ(grass.size(), 1u);
    EXPECT_TRUE(grass[0]->transform().IsChildOf(maps[0]->transform()));
    EXPECT_EQ(grass[0]->instancer()->instanceCount(), 1000);
    EXPECT_TRUE(grass[0]->instancer()->isActiveAndEnabled());
}

}  // namespace
}  // namespace engine::test
