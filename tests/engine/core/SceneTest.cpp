/*
 * Checks how objects are cloned from templates and how one scene replaces another, using a harness
 * that advances frames by hand. Probes write their callbacks to a shared journal, so a test can
 * compare the order of creation and teardown, not just the end state. A scene is first registered
 * under an index with a builder, then requested, and the switch happens once a frame has been run.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/Journal.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

class SceneTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the harness, whose teardown still writes to it
    SceneHarness h;

    // The builder runs later, when the scene is loaded, so it holds its own copy of the name; the
    // journal is reached through the fixture.
    void RegisterProbeScene(int index, const std::string& name) {
        h.world().RegisterScene(index, name, [this, name](Scene& s) {
            Probe& p = s.CreateObject(name + "-root").AddComponent<Probe>();
            p.journal = &journal;
            p.label = name;
            // Per-frame lines would break the test that compares the whole journal after running a
            // frame.
            p.logFrames = false;
        });
    }
};

TEST_F(SceneTest, InstantiateNamesTheCloneAndRunsItsCreationBeforeReturning) {
    Template kite{"AIKite", [&](Object& root) {
                      Object& body = root.scene().CreateObject("Body", &root.transform());
                      body.transform().SetLocalPosition({0, 1, 0});
                      Probe& p = root.AddComponent<Probe>();
                      p.journal = &journal;
                      p.label = "ai";
                  }};
    Object& clone = h.scene().Instantiate(kite, {5, 10, 0}, EulerToQuat({0, 90, 0}));
    EXPECT_EQ(clone.name(), "AIKite(Clone)");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ai.create", "ai.enable"}));
    // Body's local offset of (0, 1, 0) lies on the axis of the 90 degree yaw, so it just adds to
    // the height: 10 + 1 = 11.
    Vec3 body = clone.transform().Find("Body")->position();
    EXPECT_NEAR(body.x, 5.0f, 1e-5f);
    EXPECT_NEAR(body.y, 11.0f, 1e-5f);
    EXPECT_NEAR(clone.transform().forward().x, 1.0f, 1e-5f);

    Object& second = h.scene().Instantiate(kite, {0, 0, 0}, IdentityQuat());
    EXPECT_NE(&second, &clone);
    EXPECT_EQ(journal.Count("ai.create"), 2);
}

TEST_F(SceneTest, InstantiateUnderAParentKeepsTheTemplatesLocalPlacement) {
    Object& panel = h.Create("List");
    panel.transform().SetPosition({100, 0, 0});
    Template cell{"Cell", [](Object& root) { root.transform().SetLocalPosition({0, 5, 0}); }};
    // This overload takes no position, so the local (0, 5, 0) set by the builder stays and the
    // parent's x of 100 is added in world space.
    Object& c = h.scene().Instantiate(cell, &panel.transform());
    EXPECT_EQ(c.transform().parent(), &panel.transform());
    EXPECT_NEAR(c.transform().position().x, 100.0f, 1e-5f);
    EXPECT_NEAR(c.transform().position().y, 5.0f, 1e-5f);
}

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndClearsTheOldSceneFirst) {
    RegisterProbeScene(0, "menu");
    RegisterProbeScene(1, "match");
    h.world().LoadScene(0);
    h.RunFrames(2);
    Probe* menu = h.scene().FindFirst<Probe>();
    ASSERT_NE(menu, nullptr);
    bool stillAliveAfterRequest = false;
    menu->onFrame = [&](Probe& self) {
        self.world().LoadScene(1);
        // Read straight after the request, this shows that the caller is not torn down in the
        // middle of its own callback.
        stillAliveAfterRequest = self.isActiveAndEnabled();
        self.onFrame = nullptr;
    };
    // Drops the lines from menu's own load, leaving just those of the switch.
    journal.lines.clear();
    h.RunFrame();
    EXPECT_TRUE(stillAliveAfterRequest);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"menu.disable", "menu.destroy",
                                                      "match.create", "match.enable"}));
    EXPECT_EQ(h.scene().buildIndex(), 1);
    EXPECT_EQ(h.scene().FindObject("menu-root"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadHoldsActivationAtProgressPointNine) {
    RegisterProbeScene(0, "menu");
    RegisterProbeScene(1, "match");
    h.world().LoadScene(0);
    h.RunFrame();
    auto load = h.world().LoadSceneAsync(1);
    // Must be set before the next frame, or the load could switch scenes as soon as it is ready.
    load->allowSceneActivation = false;
    EXPECT_LT(load->progress, 0.9f);
    h.RunFrame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    h.RunFrames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(h.scene().buildIndex(), 0);
    EXPECT_EQ(journal.Count("match.create"), 0);  // built, but no callbacks yet
    load->allowSceneActivation = true;
    h.RunFrame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(h.scene().buildIndex(), 1);
    EXPECT_LT(journal.IndexOf("menu.destroy"), journal.IndexOf("match.create"));
}

TEST_F(SceneTest, SecondRequestWhileOneIsPendingIsIgnoredWithALogLine) {
    RegisterProbeScene(0, "menu");
    RegisterProbeScene(1, "match");
    LogCapture log;
    auto first = h.world().LoadSceneAsync(1);
    first->allowSceneActivation = false;
    h.RunFrame();
    auto second = h.world().LoadSceneAsync(0);
    h.world().LoadScene(0);
    EXPECT_TRUE(second->failed);
    // One line comes from the refused background request and one from the refused direct one.
    EXPECT_EQ(log.Count("another scene load is pending"), 2);
    first->allowSceneActivation = true;
    h.RunFrames(2);
    EXPECT_EQ(h.scene().buildIndex(), 1);
}

TEST_F(SceneTest, UnknownSceneNumberIsLoggedAndSkipped) {
    LogCapture log;
    h.world().LoadScene(7);
    auto load = h.world().LoadSceneAsync(7);
    h.RunFrames(2);
    EXPECT_TRUE(load->failed);
    EXPECT_EQ(log.Count("Scene 7 is not registered"), 2);
    EXPECT_EQ(h.scene().buildIndex(), -1);
}

TEST_F(SceneTest, GameTimeAndClockSettingsLastAcrossSceneLoads) {
    RegisterProbeScene(1, "match");
    h.clock().SetTargetFrameRate(60);
    h.clock().SetFixedDeltaTime(1.0 / 60.0);
    h.RunFrames(60, 1.0 / 60.0);
    h.world().LoadScene(1);
    h.RunFrame(1.0 / 60.0);
    // The frame that performs the load counts too: 60 + 1 frames of 1/60 s.
    EXPECT_NEAR(h.clock().now().time, 61.0 / 60.0, 1e-6);
    EXPECT_EQ(h.clock().targetFrameRate(), 60);
    EXPECT_DOUBLE_EQ(h.clock().fixedDeltaTime(), 1.0 / 60.0);
}

TEST_F(SceneTest, ObjectsAreReleasedWhenTheirSceneGoes) {
    RegisterProbeScene(0, "menu");
    RegisterProbeScene(1, "match");
    h.world().LoadScene(0);
    h.RunFrame();
    size_t live = Handled::LiveCount();
    for (int i = 0; i < 5; ++i) {
        // Loads 1, 0, 1, 0, 1, so the run ends in match although the count was taken in menu; the
        // two agree because both scenes hold a single probe object.
        h.world().LoadScene(i % 2 == 0 ? 1 : 0);
        h.RunFrame();
    }
    EXPECT_EQ(Handled::LiveCount(), live);
}

}  // namespace
}  // namespace engine::test
