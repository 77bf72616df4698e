// The story's screens in the real match scene: the opening chat, the
// hidden hold buttons, and the tutorial the chat hands over to.
#include "game/Dialog/MatchDialogs.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/Dialog/ChatDisplayManager.h"
#include "game/Dialog/TutorialUIManager.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Match/LevelSelesai.h"
#include "game/Menu/LanguageManager.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/ScreenFixture.h"

namespace engine::test {
namespace {

using game::LayanganController;
using game::SimpleMapMenu;

class MatchDialogsTest : public ScreenFixture {
protected:
    void SetUp() override {
        SimpleMapMenu::ResetConfiguration();
        ScreenFixture::SetUp();
        game::LanguageManager::CurrentLanguage = "EN";
    }
    void TearDown() override {
        SimpleMapMenu::ResetConfiguration();
        LayanganController::isPaused = false;
        game::LayanganAIMovement::isPausedAI = false;
        game::LanguageManager::CurrentLanguage = "EN";
        ScreenFixture::TearDown();
    }
    void Load() {
        game::RegisterGameScenes(h.world(), std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
        h.world().LoadScene(1);  // at the end of a frame; the scene starts in the next one
        Frame(2);
        kite = h.scene().FindFirst<LayanganController>();
        ASSERT_NE(kite, nullptr);
    }
    LayanganController* kite = nullptr;
};

TEST_F(MatchDialogsTest, ACustomMatchHasNoChatAndNoTutorial) {
    Load();
    Frame(10);
    EXPECT_EQ(h.scene().FindFirst<game::ChatDisplayManager>(), nullptr);
    EXPECT_EQ(h.scene().FindFirst<game::TutorialUIManager>(), nullptr);
    EXPECT_NE(h.scene().FindObject("ButtonTarik"), nullptr);
    EXPECT_FALSE(LayanganController::isPaused);
}

TEST_F(MatchDialogsTest, TheTutorialLevelsChatHandsOverToTheTutorialWhoseHoldsComeFromTheButtons) {
    SimpleMapMenu::UseDialogueStory = true;
    SimpleMapMenu::IsTutorialStory = true;
    SimpleMapMenu::DialogueIndexStory = 0;
    SimpleMapMenu::SelectedAICount = 0;
    PreferenceStore::Instance().SetInt("SavedLanguage", 1);
    Load();
    auto* chat = h.scene().FindFirst<game::ChatDisplayManager>();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(LayanganController::isPaused);
    EXPECT_EQ(h.scene().FindObject("ButtonTarik"), nullptr) << "the hold buttons are hidden";
    Frame(2);
    EXPECT_EQ(chat->rightNameText->text, "Pak Darto");
    EXPECT_EQ(chat->fullTextToShow.rfind("Jadi kamu", 0), 0u) << "Indonesian, as stored";

    // Two presses a line: the first completes it, the second moves on.
    LogCapture log;
    for (int i = 0; i < 20 && h.scene().FindFirst<game::ChatDisplayManager>(); ++i) Tap({640.0f, 360.0f});
    EXPECT_TRUE(log.Contains("Cerita aktif selesai dimainkan!"));
    EXPECT_FALSE(LayanganController::isPaused);
    auto* tutor = h.scene().FindFirst<game::TutorialUIManager>();
    ASSERT_NE(tutor, nullptr);
    Frame(300);
    EXPECT_FALSE(kite->isIntro);
    EXPECT_EQ(tutor->currentStep, 0);
    EXPECT_FALSE(tutor->isTyping);
    // The match's settings panel set the language manager from the store.
    EXPECT_EQ(game::LanguageManager::CurrentLanguage, "ID");
    EXPECT_EQ(tutor->textUI->text, tutor->sequence->steps[0].localizedText.indonesia);
    Tap(CentreOf("NextButton"));
    EXPECT_EQ(tutor->currentStep, 1);
    Frame(70);

    // Holding the on-screen Pull button for a second ends the first hold task.
    Vec2 pull = CentreOf("ButtonTarik");
    Input::Get().BeginFrame();
    Input::Get().PointerPress(pull);
    h.RunFrame();
    EXPECT_TRUE(tutor->isHoldingLeft);
    EXPECT_EQ(kite->GetCurrentModeName(), "Tarik");
    Frame(121);
    EXPECT_EQ(tutor->currentStep, 2);
    Input::Get().BeginFrame();
    Input::Get().PointerRelease(pull);
    h.RunFrame();

    // The Reel-out task, this time from the keyboard.
    Frame(70);
    Input::Get().BeginFrame();
    Input::Get().KeyPress("s");
    h.RunFrame();
    EXPECT_TRUE(tutor->isHoldingRight);
    Frame(121);
    EXPECT_EQ(tutor->currentStep, 3);
}

// Every shipped dialogue, in both languages, in the real match: each line on
// its speaker's side with name and portrait, two taps a line, and at the end
// the kites fly and, off the tutorial level, no tutorial starts.
TEST_F(MatchDialogsTest, EveryShippedDialoguePlaysThroughInTheMatch) {
    const game::ChatStoryDatabase database =
        game::LoadChatStoryDatabase(std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content" / "dialogues");
    ASSERT_FALSE(database.empty());
    for (int language : {0, 1}) {
        for (size_t index = 0; index < database.size(); ++index) {
            SCOPED_TRACE(testing::Message() << "dialogue " << index << ", language " << language);
            ASSERT_NE(database[index], nullptr);
            SimpleMapMenu::ResetConfiguration();
            SimpleMapMenu::UseDialogueStory = true;
            SimpleMapMenu::DialogueIndexStory = static_cast<int>(index);
            SimpleMapMenu::SelectedAICount = 1;
            PreferenceStore::Instance().SetInt("SavedLanguage", language);
            Load();
            auto* chat = h.scene().FindFirst<game::ChatDisplayManager>();
            ASSERT_NE(chat, nullptr);
            const auto& lines = database[index]->chatTimelines;
            for (size_t n = 0; n < lines.size(); ++n) {
                const game::ChatMessage& line = lines[n];
                const bool left = line.speaker == game::SpeakerType::Player;
                Frame();
                ASSERT_EQ(chat->currentChatIndex, static_cast<int>(n));
                EXPECT_TRUE(LayanganController::isPaused);
                EXPECT_EQ(chat->leftPanel->activeSelf(), left);
                EXPECT_EQ(chat->rightPanel->activeSelf(), !left);
                EXPECT_EQ((left ? chat->leftNameText : chat->rightNameText)->text, line.characterName);
                EXPECT_TRUE((left ? chat->leftAvatar : chat->rightAvatar)->sprite.valid());
                Tap({300.0f, 200.0f});  // completes the line
                EXPECT_EQ((left ? chat->leftChatText : chat->rightChatText)->text,
                          language == 1 ? line.messageContent.indonesia : line.messageContent.english);
                Tap({300.0f, 200.0f});  // moves on
            }
            EXPECT_EQ(h.scene().FindFirst<game::ChatDisplayManager>(), nullptr) << "the chat has ended";
            EXPECT_FALSE(LayanganController::isPaused);
            EXPECT_NE(h.scene().FindObject("ButtonTarik"), nullptr) << "the hold buttons are back";
            EXPECT_EQ(h.scene().FindFirst<game::TutorialUIManager>(), nullptr);
            Frame(240);
            EXPECT_FALSE(kite->isIntro) << "the kite flew its intro";
        }
    }
}

TEST_F(MatchDialogsTest, TheTargetPointTellsTheTutorialWhenTheKiteFliesThroughIt) {
    SimpleMapMenu::UseDialogueStory = true;
    SimpleMapMenu::IsTutorialStory = true;
    SimpleMapMenu::SelectedAICount = 0;
    Load();
    auto* chat = h.scene().FindFirst<game::ChatDisplayManager>();
    ASSERT_NE(chat, nullptr);
    chat->EndAllStories();
    auto* tutor = h.scene().FindFirst<game::TutorialUIManager>();
    ASSERT_NE(tutor, nullptr);
    Frame(200);
    // Straight to the target step.
    while (tutor->currentStep < static_cast<int>(tutor->sequence->steps.size()) &&
           tutor->sequence->steps[static_cast<size_t>(tutor->currentStep)].conditionID != "ReachedTarget") {
        tutor->NextStep();
    }
    Object* point = h.scene().FindObject("TitikPoinTutorial");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(tutor->textTitik->text.rfind("Distance: ", 0), 0u);
    const int step = tutor->currentStep;
    // The kite flies through the ring: the ring is put where the kite is.
    EXPECT_FALSE(tutor->hasReachedTarget);
    point->transform().SetPosition(kite->transform().position());
    Frame(70);
    EXPECT_TRUE(tutor->hasReachedTarget);
    EXPECT_EQ(tutor->currentStep, step + 1);
    EXPECT_EQ(h.scene().FindObject("TitikPoinTutorial"), nullptr) << "the point removes itself";
}

// A player who follows the hints: the Next button, each hold button for a
// second, the arrow to the ring (pulling while the kite's head points at
// it), then the arrow to the opponent until its string is cut.
TEST_F(MatchDialogsTest, ThePlayerCanFinishTheTutorialByFollowingItsHints) {
    Random::Seed(3);
    SimpleMapMenu::UseDialogueStory = true;
    SimpleMapMenu::IsTutorialStory = true;
    SimpleMapMenu::SelectedAICount = 0;
    SimpleMapMenu::SelectedMapIndex = 0;
    Load();
    for (int i = 0; i < 20 && h.scene().FindFirst<game::ChatDisplayManager>(); ++i) Tap({640.0f, 360.0f});
    auto* tutor = h.scene().FindFirst<game::TutorialUIManager>();
    ASSERT_NE(tutor, nullptr);
    LogCapture log;
    const auto& steps = tutor->sequence->steps;
    const game::Benang* string = nullptr;
    for (const game::Benang* b : h.scene().FindAll<game::Benang>()) {
        if (b->isPlayer) string = b;
    }
    ASSERT_NE(string, nullptr);
    const char* held = "";  // the key held down while flying
    auto hold = [&](const char* key) {
        if (std::string_view(key) == held) return;
        if (*held) Input::Get().KeyRelease(held);
        if (*key) Input::Get().KeyPress(key);
        held = key;
    };
    std::set<std::string> done;
    int frames = 0;
    while (tutor->currentStep < static_cast<int>(steps.size()) && frames < 120 * 240 && !kite->isPutus) {
        const game::TutorialStep& step = steps[static_cast<size_t>(tutor->currentStep)];
        const int at = tutor->currentStep;
        if (step.triggerType == game::TutorialTriggerType::OnButtonClick) {
            hold("");
            Frame(30);
            Tap(CentreOf("NextButton"));
            frames += 32;
            continue;
        }
        if (step.conditionID == "HoldLeft" || step.conditionID == "HoldRight" || step.conditionID == "HoldF") {
            const char* key = step.conditionID == "HoldLeft" ? "w" : step.conditionID == "HoldRight" ? "s" : "space";
            Frame(70);  // the task is awaited half a second after it opens
            Input::Get().BeginFrame();
            Input::Get().KeyPress(key);
            h.RunFrame();
            Frame(125);
            Input::Get().BeginFrame();
            Input::Get().KeyRelease(key);
            h.RunFrame();
            frames += 197;
            EXPECT_GT(tutor->currentStep, at) << step.conditionID;
            done.insert(step.conditionID);
            continue;
        }
        // Fly towards the ring, or towards the opponent.
        Object* goal = step.conditionID == "ReachedTarget" ? tutor->titikPoin.Get() : h.scene().FindObject("Layang AI");
        Input::Get().BeginFrame();
        if (goal) {
            // Give string while the kite is nearer the flyer than the goal,
            // else pull while its head points at the goal.
            const Vec3 p = kite->transform().position(), g = goal->transform().position();
            const Vec3 toGoal = engine::Normalized(g - p);
            if (string->isTangled) {
                hold("w");  // pulling attacks hardest
            } else if (step.conditionID == "ReachedTarget" && engine::Length(p) < engine::Length(g) - 4.0f) {
                hold("s");
            } else {
                hold(glm::dot(kite->transform().up(), toGoal) > 0.8f ? "w" : "");
            }
        } else {
            hold("");
        }
        h.RunFrame();
        ++frames;
        if (tutor->currentStep > at) done.insert(step.conditionID);
    }
    hold("");
    EXPECT_FALSE(kite->isPutus) << "cut after " << frames / 120 << " s, at step " << tutor->currentStep;
    EXPECT_EQ(done, (std::set<std::string>{"HoldLeft", "HoldRight", "HoldF", "ReachedTarget", "EnemyCut"}));
    EXPECT_TRUE(log.Contains("Tutorial selesai."));
    EXPECT_FALSE(tutor->panel->activeSelf());
    EXPECT_NE(h.scene().FindFirst<game::LevelSelesai>(), nullptr) << "the level-complete panel is shown";
}

}  // namespace
}  // namespace engine::test
