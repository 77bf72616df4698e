/*
 * Drives UI buttons through simulated pointer input and checks which events they raise. Listeners
 * on two buttons append text to a shared journal, and the tests compare that journal with the
 * exact sequence expected from presses, releases and frames run through the rig. Other tests
 * change what stands between pointer and button, such as a cover, a mask or a disabled event
 * system, and look at whether events still arrive. The last test swaps down and up listeners for
 * bindings that look up actions by name.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

// Two hold buttons side by side, each writing its events into one journal.
class ButtonTest : public ::testing::Test {
protected:
    UiTestRig rig;
    std::vector<std::string> events;
    // Members initialise in declaration order, so the rig must stay above the buttons: MakeButton
    // already uses rig.root() here.
    Button& pull = MakeButton("Tarik", Vec2(-200.0f, 0.0f));
    Button& letOut = MakeButton("Ulur", Vec2(200.0f, 0.0f));
    const Vec2 onPull = UiTestRig::Pixel(Vec2(-200.0f, 0.0f));
    const Vec2 onLetOut = UiTestRig::Pixel(Vec2(200.0f, 0.0f));
    const Vec2 nowhere = UiTestRig::Pixel(Vec2(0.0f, -400.0f));

    Button& MakeButton(const std::string& name, Vec2 at) {
        Button& b = UiFactory::CreateButton(rig.root(), name, name, Vec2(240.0f, 120.0f));
        b.GetComponent<RectTransform>()->SetAnchoredPosition(at);
        // Each lambda copies the name, because the parameter refers to a temporary string that is
        // gone once MakeButton returns.
        b.onPointerDown.AddListener([this, name] { events.push_back(name + " down"); });
        b.onPointerUp.AddListener([this, name] { events.push_back(name + " up"); });
        b.onClick.AddListener([this, name] { events.push_back(name + " click"); });
        return b;
    }
    using Events = std::vector<std::string>;
};

TEST_F(ButtonTest, ReleaseOverThePressedButtonClicks) {
    rig.Tap(onPull);
    EXPECT_EQ(events, (Events{"Tarik down", "Tarik up", "Tarik click"}));
}

TEST_F(ButtonTest, PointerUpReachesThePressedButtonWhereverThePointerIs) {
    struct Case {
        const char* name;
        Vec2 releaseAt;
    };
    const Case cases[] = {{"released on empty screen", nowhere}, {"released over another button", onLetOut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the journal is emptied to keep the first case's events
        // out of the second comparison.
        events.clear();
        rig.Press(onPull);
        rig.MoveTo(c.releaseAt);
        rig.Frame(3);  // held: nothing more happens
        rig.Release(c.releaseAt);
        EXPECT_EQ(events, (Events{"Tarik down", "Tarik up"}));
    }
}

TEST_F(ButtonTest, APressAndReleaseInOneFrameStillClicks) {
    // Both pointer edges are fed in before the single RunFrame, so the button sees press and
    // release together and must still report all three events in order.
    Input::Get().BeginFrame();
    Input::Get().PointerPress(onLetOut);
    Input::Get().PointerRelease(onLetOut);
    rig.h.RunFrame(UiTestRig::kStep);
    EXPECT_EQ(events, (Events{"Ulur down", "Ulur up", "Ulur click"}));
}

TEST_F(ButtonTest, NotInteractableButtonIgnoresPressesAndLooksDimmed) {
    pull.interactable = false;
    rig.Tap(onPull);
    EXPECT_TRUE(events.empty());
    // Gives the tint twenty frames to settle on the disabled colour before it is compared.
    rig.Frame(20);
    const Image& img = *pull.GetComponent<Image>();
    EXPECT_NEAR(glm::length(img.tint - pull.colours.disabled), 0.0f, 1e-3f);
    EXPECT_EQ(img.colour, UiTheme::Default().button);  // the game's own colour is untouched
    // Turned off while held: the release still reaches it, the click does not.
    pull.interactable = true;
    // The journal is still empty after the ignored tap, so the final comparison covers this press
    // and release alone.
    rig.Press(onPull);
    pull.interactable = false;
    rig.Release(onPull);
    EXPECT_EQ(events, (Events{"Tarik down", "Tarik up"}));
}

TEST_F(ButtonTest, TheTopmostRaycastTargetTakesThePointer) {
    // A panel over the pull button, drawn later: it blocks, until it lets the pointer through.
    Image& cover = UiFactory::CreatePanel(rig.root(), "Cover", Vec2(300.0f, 200.0f));
    cover.GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(-200.0f, 0.0f));
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool reachesButton;
    };
    // The cases build on each other and must run in this order: the third turns the raycast target
    // back on so that only the group lets the tap through, and the fourth removes that group so
    // that only sibling order does.
    const Case cases[] = {
        {"opaque cover blocks", [] {}, false},
        {"cover without raycast target", [&] { cover.raycastTarget = false; }, true},
        {"group that lets clicks through", [&] {
             cover.raycastTarget = true;
             cover.object().AddComponent<CanvasGroup>().blocksRaycasts = false;
         }, true},
        {"cover moved below the button", [&] {
             Destroy(cover.GetComponent<CanvasGroup>());
             cover.transform().SetAsFirstSibling();
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        rig.Frame();
        events.clear();
        rig.Tap(onPull);
        EXPECT_EQ(!events.empty(), c.reachesButton);
    }
}

TEST_F(ButtonTest, SwitchedOffEventSystemDeliversNothing) {
    EventSystem* es = EventSystem::Current();
    ASSERT_NE(es, nullptr);
    // Current() returns null while the system is disabled, so the pointer fetched earlier is the
    // way to switch it back on.
    es->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    rig.Tap(onPull);
    rig.Tap(onLetOut);
    EXPECT_TRUE(events.empty());
    es->SetEnabled(true);
    rig.Tap(onPull);
    // Three events are one down, up and click; a higher count would mean the taps made while
    // disabled had been delivered late.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ButtonTest, AMaskHidesItsChildrenFromThePointerOutsideIt) {
    RectTransform& window = UiFactory::CreateRect(rig.root(), "Window", Vec2(100.0f, 100.0f));
    window.SetAnchoredPosition(Vec2(-200.0f, 0.0f));
    window.object().AddComponent<RectMask>();
    pull.transform().SetParent(&window.transform());
    pull.GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(0.0f));
    // The button is 240 wide and centred on the window at -200, so it spans -320 to -80, while the
    // 100 wide mask spans -250 to -150. This tap at -110 hits the button only; the next, at -170,
    // lies inside both.
    rig.Tap(UiTestRig::Pixel(Vec2(-200.0f + 90.0f, 0.0f)));  // on the button, outside the mask
    EXPECT_TRUE(events.empty());
    rig.Tap(UiTestRig::Pixel(Vec2(-200.0f + 30.0f, 0.0f)));
    EXPECT_EQ(events.size(), 3u);
}

// Screen actions bound by name in scene data.
class HoldTarget : public Component {
public:
    std::vector<std::string>* calls = nullptr;
    void SetModeTarik() { calls->push_back("SetModeTarik"); }
    void SetModeIdle(std::string tombol) { calls->push_back("SetModeIdle " + tombol); }
};

TEST_F(ButtonTest, BindingsFromSceneDataRunRegisteredActionsAndSurviveRemoveAllListeners) {
    UiActions::Register<HoldTarget>("Test.SetModeTarik", &HoldTarget::SetModeTarik);
    UiActions::Register<HoldTarget, std::string>("Test.SetModeIdle", &HoldTarget::SetModeIdle);
    HoldTarget& kite = rig.h.Create("Kite").AddComponent<HoldTarget>();
    std::vector<std::string> calls;
    kite.calls = &calls;
    pull.onPointerDown.AddBinding({&kite, "Test.SetModeTarik", {}});
    pull.onPointerUp.AddBinding({&kite, "Test.SetModeIdle", std::string("TARIK")});
    // Drops the fixture's journal listeners for down and up but leaves the bindings; onClick is
    // not cleared, so clicks still reach the journal.
    pull.onPointerDown.RemoveAllListeners();
    pull.onPointerUp.RemoveAllListeners();
    pull.onClick.AddBinding({&kite, "Test.NotRegistered", {}});
    LogCapture log;
    rig.Tap(onPull);
    rig.Tap(onPull);
    EXPECT_EQ(calls, (Events{"SetModeTarik", "SetModeIdle TARIK", "SetModeTarik",
                                  "SetModeIdle TARIK"}));
    EXPECT_EQ(events, (Events{"Tarik click", "Tarik click"}));  // run-time click listener kept
    // Two taps invoke the unknown action twice, yet the message is expected once.
    EXPECT_EQ(log.Count("'Test.NotRegistered' is not registered"), 1);
    Destroy(&kite.object());
    rig.Frame();
    rig.Tap(onPull);  // a dead target is skipped
    // Still the four calls from the first two taps, two per tap.
    EXPECT_EQ(calls.size(), 4u);
    // Registration is static and keyed by name, so it would outlast this fixture. The checks above
    // are EXPECTs, which do not end the test on failure, so this cleanup is still reached.
    UiActions::Unregister("Test.SetModeTarik");
    UiActions::Unregister("Test.SetModeIdle");
}

}  // namespace
}  // namespace engine::test
