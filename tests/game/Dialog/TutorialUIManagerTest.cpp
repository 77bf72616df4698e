// The tutorial's steps: typing, the Next button, hold tasks, the target
// point, the opponent's cut, the arrow, the hand and the end.
#include "game/Dialog/TutorialUIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Match/MatchOutcome.h"
#include "game/Menu/LanguageManager.h"
#include "tests/support/MatchRig.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/ScreenFixture.h"

namespace engine::test {
namespace {

using game::LanguageManager;
using game::TutorialStep;
using game::TutorialTriggerType;
using game::TutorialUIManager;

// Leaves the image unset, so steps made here also show that the picture element stays hidden when
// a step has none.
TutorialStep Step(const std::string& en, const std::string& id, TutorialTriggerType trigger,
                  const std::string& condition = "") {
    TutorialStep s;
    s.speakerName = "Pak Darto";
    s.localizedText = {en, id};
    s.triggerType = trigger;
    s.conditionID = condition;
    return s;
}
constexpr auto kNext = TutorialTriggerType::OnButtonClick;
constexpr auto kTask = TutorialTriggerType::OnConditionMet;

// Builds a whole tutorial screen by hand and drives it through presses, pointer events and frames.
// The language and the match outcome are global, so both are put back before and after each test;
// a Defeat left behind would close the next test's tutorial.
class TutorialUIManagerTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        LanguageManager::CurrentLanguage = "EN";
        game::MatchOutcome::Reset();
    }
    void TearDown() override {
        LanguageManager::CurrentLanguage = "EN";
        game::MatchOutcome::Reset();
        ScreenFixture::TearDown();
    }

    // The tutorial object, switched on after the scene has loaded (as the chat
    // does) and started in the frame after.
    void Build(std::vector<TutorialStep> steps) {
        // Order matters here. The opponent exists before the scene is built because its string is
        // wired to the tutorial inside the lambda. The tutorial object is switched off at the end
        // of the lambda, one frame passes, then it is switched on and gets its first frame. Tests
        // therefore begin with step 0 already on show and its text still being typed.
        auto sequence = std::make_shared<game::TutorialSequence>();
        sequence->steps = std::move(steps);
        opponent = &rig.AddAI({30.0f, 0.0f, 0.0f});
        h.Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas");
            Transform& root = canvas.transform();
            tutorialObject = &h.Create("Tutorial");
            tutor = &tutorialObject->AddComponent<TutorialUIManager>();
            tutor->sequence = sequence;
            panel = &UiFactory::CreatePanel(root, "Panel", {700, 300}).object();
            tutor->panel = panel;
            tutor->speakerNameUI = &UiFactory::CreateLabel(root, "Speaker", "", 30);
            tutor->textUI = &UiFactory::CreateLabel(root, "Text", "", 30);
            tutor->imageUI = &UiFactory::CreateImage(root, "Image", Sprite{}, {100, 100});
            next = &UiFactory::CreateButton(root, "Next", "Next", {200, 80});
            tutor->nextButton = next;
            handNext = &h.Create("HandNext");
            tutor->HandNext = handNext;
            hand = &UiFactory::CreateRect(root, "Hand", {100, 100});
            tutor->handPointerElement = hand;
            left = &UiFactory::CreateRect(root, "Left", {100, 100});
            // Given a definite place because the hand test compares the hand's x with this
            // button's.
            left->Place({0, 0}, {200, 200}, {100, 100});
            tutor->posButtonLeft = left;
            arrow = &UiFactory::CreateImage(root, "Arrow", Sprite{}, {80, 80});
            tutor->arrowIndicatorUI = arrow->GetComponent<RectTransform>();
            distance = &UiFactory::CreateLabel(root, "TextTitik", "", 30);
            // The distance label, target, opponent and finish object all start switched off, so a
            // test that finds one active knows the tutorial did it.
            distance->object().SetActive(false);
            tutor->textTitik = distance;
            target = &h.Create("Target");
            // The player stands at the origin, so the target is 125 units away and the label reads
            // 12.5 m: ten units count as one metre.
            target->transform().SetPosition({0.0f, 125.0f, 0.0f});
            target->SetActive(false);
            tutor->titikPoin = target;
            player = &h.Create("Player");
            tutor->player = player;
            titikPlayer = &h.Create("TitikPlayer");
            // Set off to the side so that the two measuring points give different readings, 12.5 m
            // from player and 13.5 m from here.
            titikPlayer->transform().SetPosition({0.0f, 0.0f, 50.0f});
            tutor->titikPlayer = titikPlayer;
            enemy = &h.Create("EnemyAi");
            enemy->SetActive(false);
            tutor->EnemyAi = enemy;
            tutor->benangAi = opponent->benang;
            finish = &h.Create("FinishLevel");
            finish->SetActive(false);
            tutor->FinishLevel = finish;
            tutorialObject->SetActive(false);
        });
        Frame();
        tutorialObject->SetActive(true);
        Frame();
    }
    // Counts at 120 frames a second, rounded to the nearest frame: 0.99 s is 118.8, so 119 frames,
    // and 0.02 s is 2.4, so 2 frames. Keep the rounding in mind when a test checks either side of
    // a time limit.
    void Seconds(double s) { Frame(static_cast<int>(s * 120.0 + 0.5)); }

    // Takes the harness from the base class, which is already constructed when this member is
    // initialised.
    MatchRig rig{h};
    game::LayanganAIMovement* opponent = nullptr;
    Object* tutorialObject = nullptr;
    TutorialUIManager* tutor = nullptr;
    Object* panel = nullptr;
    Button* next = nullptr;
    Object* handNext = nullptr;
    RectTransform* hand = nullptr;
    RectTransform* left = nullptr;
    Image* arrow = nullptr;
    Label* distance = nullptr;
    Object* target = nullptr;
    Object* player = nullptr;
    Object* titikPlayer = nullptr;
    Object* enemy = nullptr;
    Object* finish = nullptr;
};

TEST_F(TutorialUIManagerTest, TypesTheStepAndNextFirstCompletesItThenMovesOn) {
    Build({Step("Welcome to the field", "Selamat datang", kNext), Step("Second", "Kedua", kNext)});
    // Three frames are 25 ms, enough for the step to be on show but too short for the text to be
    // finished.
    Frame(3);
    EXPECT_EQ(tutor->speakerNameUI->text, "Pak Darto");
    EXPECT_TRUE(tutor->isTyping);
    EXPECT_FALSE(handNext->activeSelf());
    EXPECT_TRUE(next->object().activeSelf());
    EXPECT_FALSE(tutor->imageUI->object().activeSelf());
    // The first press fills in the rest of the text and stays on step 0; the hand beside the
    // button appears at that point. No frame runs between the presses, so both effects must happen
    // inside Press itself.
    next->Press();
    EXPECT_EQ(tutor->textUI->text, "Welcome to the field");
    EXPECT_FALSE(tutor->isTyping);
    EXPECT_TRUE(handNext->activeSelf());
    EXPECT_EQ(tutor->currentStep, 0);
    next->Press();
    EXPECT_EQ(tutor->currentStep, 1);
    Seconds(0.5);
    EXPECT_EQ(tutor->textUI->text, "Second");
    EXPECT_TRUE(handNext->activeSelf());
}

TEST_F(TutorialUIManagerTest, EnglishOnlyForENAndALanguageChangeRetypesTheStep) {
    struct Case {
        const char* language;
        const char* shown;
    };
    // The comparison is exact: lower-case "en" does not count as English, and whatever is not "EN"
    // falls back to Indonesian.
    const Case cases[] = {{"EN", "Hold"}, {"ID", "Tahan"}, {"en", "Tahan"}, {"", "Tahan"}};
    Build({Step("Hold", "Tahan", kTask, "HoldLeft")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageManager::CurrentLanguage = c.language;
        // Checked before a frame runs: the refresh itself puts the first letter on screen and
        // takes back the waiting state, so a hold in progress cannot finish a step whose text is
        // being retyped. The step is never completed, so one step serves all four languages.
        tutor->NextStepAfterLanguageRefresh();
        EXPECT_EQ(tutor->textUI->text.size(), 1u) << "typed again from the start";
        EXPECT_FALSE(tutor->waitingForCondition);
        Seconds(0.5);
        EXPECT_EQ(tutor->textUI->text, c.shown);
        EXPECT_TRUE(tutor->waitingForCondition) << "awaited again 0.5 s after the refresh";
    }
}

TEST_F(TutorialUIManagerTest, AHoldCountsOnlyWhenPressedOnceTheTaskIsAwaitedAndHeldASecond) {
    Build({Step("Hold", "Tahan", kTask, "HoldLeft"), Step("Again", "Lagi", kTask, "HoldLeft"),
           Step("Done", "Selesai", kNext)});
    tutor->PointerDownLeft();  // too early: the task is not awaited yet
    // Two seconds is twice the time a hold needs, so a press that was wrongly remembered would
    // have ended the step by now.
    Seconds(2.0);
    EXPECT_EQ(tutor->currentStep, 0);
    EXPECT_FALSE(tutor->isHoldingLeft);

    tutor->PointerDownLeft();
    Seconds(0.5);
    tutor->PointerUpLeft();  // let go early: starts again from nothing
    EXPECT_EQ(tutor->holdLeftTimer, 0.0f);
    // The press is recorded, as isHoldingRight shows below, but the step waits for HoldLeft and
    // stays where it is.
    tutor->PointerDownRight();  // another button does not count
    Seconds(2.0);
    EXPECT_EQ(tutor->currentStep, 0);
    EXPECT_TRUE(tutor->isHoldingRight);

    tutor->PointerDownLeft();
    // Brackets the one-second limit: 119 frames are about 0.992 s and must not be enough, and two
    // more make 121 frames, about 1.008 s, which must be.
    Seconds(0.99);
    EXPECT_EQ(tutor->currentStep, 0);
    Seconds(0.02);
    EXPECT_EQ(tutor->currentStep, 1);
    EXPECT_FALSE(tutor->isHoldingLeft) << "the next hold step needs a new press";
    // The second step asks for the same hold and the pointer was never released. Three idle
    // seconds prove that the old press does not carry over.
    Seconds(3.0);
    EXPECT_EQ(tutor->currentStep, 1);
    tutor->PointerDownLeft();
    Seconds(1.01);
    EXPECT_EQ(tutor->currentStep, 2);
    EXPECT_TRUE(next->object().activeSelf());
}

TEST_F(TutorialUIManagerTest, TheTargetStepShowsTheDistanceAndPointsTheArrowUntilTheTargetIsReached) {
    Build({Step("Fly there", "Terbang", kTask, "ReachedTarget"), Step("Done", "Selesai", kNext)});
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(distance->object().activeSelf());
    EXPECT_EQ(distance->text, "Distance: 12.5 m") << "from the player first";
    EXPECT_FALSE(tutor->imageUI->object().activeSelf());
    // Long enough for the task to become awaited, which happens about half a second into the step.
    // From then on the distance is measured from titikPlayer and the arrow is shown.
    Seconds(0.6);
    // 125 up and 50 along from the other point: sqrt(125^2 + 50^2) = 134.6
    EXPECT_EQ(distance->text, "Distance: 13.5 m") << "then from titikPlayer, every frame";
    EXPECT_TRUE(arrow->object().activeSelf());
    EXPECT_EQ(arrow->colour, Vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // Set by hand in place of a real arrival; the tutorial picks the flag up in its next frame.
    tutor->hasReachedTarget = true;
    Frame();
    EXPECT_EQ(tutor->currentStep, 1);
    EXPECT_FALSE(arrow->object().activeSelf());
    EXPECT_FALSE(distance->object().activeSelf()) << "no stale distance once the point is reached";
}

TEST_F(TutorialUIManagerTest, TheCutStepShowsTheOpponentAndEndsWhenItsStringIsCutEvenWithNoArrowTarget) {
    Build({Step("Cut it", "Putuskan", kTask, "EnemyCut"), Step("Done", "Selesai", kNext)});
    EXPECT_TRUE(enemy->activeSelf());
    // Cut before the task is awaited, on purpose. The flag stays set, so the early cut is not
    // lost: it is held back at 54 frames (0.45 s) and ends the step by 66 frames (0.55 s). No
    // "Layang AI" object is created here, so the arrow has nothing to point at and the step must
    // still end.
    opponent->benang->isPutus = true;
    Seconds(0.45);
    EXPECT_EQ(tutor->currentStep, 0) << "not before the task is awaited";
    Seconds(0.1);
    EXPECT_EQ(tutor->currentStep, 1);
}

TEST_F(TutorialUIManagerTest, TheArrowPointsAtTheOpponentInYellow) {
    Build({Step("Cut it", "Putuskan", kTask, "EnemyCut")});
    // Nothing here hands this object to the tutorial, so its name is the link by which the arrow
    // finds it. Renaming it breaks the arrow.
    h.Create("Layang AI").transform().SetPosition({0.0f, 0.0f, 0.0f});
    player->transform().SetPosition({-20.0f, 0.0f, 0.0f});
    Seconds(0.6);
    EXPECT_TRUE(arrow->object().activeSelf());
    EXPECT_EQ(arrow->colour, Vec4(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    // The opponent lies to the player's right on screen: the arrow turns right.
    EXPECT_NEAR(arrow->transform().eulerAngles().z, 270.0f, 1.0f);
}

TEST_F(TutorialUIManagerTest, TheArrowAsDrawnPointsFromThePlayerTowardsItsTargetOnScreen) {
    Build({Step("Cut it", "Putuskan", kTask, "EnemyCut")});
    Object& goal = h.Create("Layang AI");
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The four screen directions, then two slanted ones. The last also has some depth, which the
    // projection must take in before the angle is worked out.
    const Vec3 offsets[] = {{20, 0, 0}, {-20, 0, 0}, {0, 20, 0}, {0, -20, 0}, {15, -10, 0}, {-12, 9, 3}};
    // Waits for the arrow to be switched on once; after that a single frame per offset is enough
    // to turn it.
    Seconds(0.6);
    for (Vec3 offset : offsets) {
        SCOPED_TRACE(testing::Message() << offset.x << " " << offset.y << " " << offset.z);
        goal.transform().SetPosition(player->transform().position() + offset);
        Frame();
        // The wanted direction is worked out separately from the tutorial's own angle: both points
        // are projected to the screen and subtracted there, with the depth dropped.
        const Vec3 p = camera->WorldToScreenPoint(player->transform().position());
        const Vec3 t = camera->WorldToScreenPoint(goal.transform().position());
        const Vec2 want = glm::normalize(Vec2(t.x - p.x, t.y - p.y));
        // The arrow's tip is its rectangle's top edge, as it lands on the screen.
        const auto corners = arrow->GetComponent<RectTransform>()->ScreenCorners();
        // Corners 2 and 3 make the top edge, 0 and 1 the bottom one. The line between the two
        // midpoints is where the drawn arrow points, so a wrong sign or a swapped axis shows up
        // here even if the stored angle looks plausible.
        const Vec2 tip = (corners[2] + corners[3]) * 0.5f - (corners[0] + corners[1]) * 0.5f;
        // A dot product of 0.999 between unit vectors allows an error of about 2.6 degrees.
        EXPECT_GT(glm::dot(glm::normalize(tip), want), 0.999f);
    }
}

TEST_F(TutorialUIManagerTest, TheHandPulsesOnTheButtonToHold) {
    Build({Step("Hold", "Tahan", kTask, "HoldLeft"), Step("Next", "Lanjut", kNext)});
    EXPECT_TRUE(hand->object().activeSelf());
    EXPECT_NEAR(hand->transform().position().x, left->transform().position().x, 0.5f);
    // A quarter of a second into the pulse the hand has shrunk to three quarters. With the 1.3 s
    // that follow, 1.55 s have passed and it is back at full size.
    Seconds(0.25);
    EXPECT_NEAR(hand->transform().localScale().x, 0.75f, 0.02f);
    Seconds(1.3);  // one round of 1.55 s
    EXPECT_NEAR(hand->transform().localScale().x, 1.0f, 0.02f);
    // Reports the condition directly, without a press, and the step moves on during the wait that
    // follows.
    tutor->SetCondition("HoldLeft");
    Seconds(1.5);
    EXPECT_EQ(tutor->currentStep, 1);
    EXPECT_FALSE(hand->object().activeSelf()) << "a step with no hand id hides it";
    // Exact, unlike the checks above: hiding the hand must put its scale back, or it would next
    // appear in the middle of a pulse.
    EXPECT_EQ(hand->transform().localScale().x, 1.0f);
}

TEST_F(TutorialUIManagerTest, AfterTheLastStepThePanelClosesAndTheLevelIsComplete) {
    Build({Step("Only", "Satu", kNext)});
    LogCapture log;
    next->Press();  // completes the typing
    next->Press();
    EXPECT_TRUE(log.Contains("Tutorial selesai."));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_FALSE(tutor->waitingForCondition);
    // Only the panel closes. The tutorial object stays on, and the refresh below is called on it
    // after the end.
    EXPECT_TRUE(tutorialObject->activeSelf());
    // Switched off again so that the second check can tell a new completion from the first. With
    // no step left, a language change must run into the ending again instead of reading past the
    // list.
    finish->SetActive(false);
    log.Clear();
    tutor->NextStepAfterLanguageRefresh();
    EXPECT_TRUE(log.Contains("Tutorial selesai."));
    EXPECT_TRUE(finish->activeSelf());
}

TEST_F(TutorialUIManagerTest, ALostMatchClosesTheTutorialAndItsTasksNoLongerCount) {
    Build({Step("Hold", "Tahan", kTask, "HoldLeft"), Step("After", "Sesudah", kNext)});
    Seconds(0.6);  // the hold is awaited and the hand pulses on the button
    ASSERT_TRUE(tutor->waitingForCondition);
    ASSERT_TRUE(hand->object().activeSelf());
    // The claim succeeds because SetUp cleared the outcome. The tutorial is not told directly; it
    // notices the defeat in its next frame.
    ASSERT_TRUE(game::MatchOutcome::Claim(game::MatchOutcome::Result::Defeat));  // the kite is cut
    Frame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(hand->object().activeSelf()) << "no hand over the hidden hold buttons";
    EXPECT_FALSE(arrow->object().activeSelf());
    tutor->PointerDownLeft();
    // Half a second more than a hold needs, so a task that still counted would have moved to step
    // 1.
    Seconds(1.5);
    EXPECT_EQ(tutor->currentStep, 0) << "the hold no longer ends the step";
    // A refresh normally shows the step again and retypes it, which makes it the likeliest way for
    // a closed panel to come back.
    tutor->NextStepAfterLanguageRefresh();
    Frame();
    EXPECT_FALSE(panel->activeSelf()) << "a language change does not bring it back";
    EXPECT_FALSE(hand->object().activeSelf());
    // A defeat closes the tutorial without completing the level.
    EXPECT_FALSE(finish->activeSelf());
}

TEST_F(TutorialUIManagerTest, AnEmptyTutorialCompletesTheLevelAtOnce) {
    // With no steps, index 0 is already past the end, so the first frames must go straight to the
    // ending without reading a step.
    Build({});
    Frame();
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace engine::test
