// The chat that opens a story match: languages, sides, typing, presses and the end.
#include "game/Dialog/ChatDisplayManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Menu/SimpleMapMenu.h"
#include "tests/support/MatchRig.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/ScreenFixture.h"

namespace engine::test {
namespace {

using game::ChatDisplayManager;
using game::ChatMessage;
using game::ChatStoryData;
using game::LayanganController;
using game::SimpleMapMenu;
using game::SpeakerType;

// The speaker is passed as a plain number, so a test can also use a value that stands for neither
// side, such as the 7 below. The texts fill messageContent in the order English, Indonesian.
ChatMessage Line(int speaker, const std::string& name, const std::string& en, const std::string& id) {
    ChatMessage m;
    m.speaker = static_cast<SpeakerType>(speaker);
    m.characterName = name;
    m.messageContent = {en, id};
    return m;
}

// Builds one match scene with a player and a chat panel whose fields are wired by hand, and keeps
// pointers into that scene for the tests to inspect. The tests that loop over cases build a local
// harness for each case instead and leave Build alone.
class ChatDisplayManagerTest : public ScreenFixture {
protected:
    // The menu configuration is static and outlives a test, so it is cleared here, before the test
    // body sets its own values.
    void SetUp() override {
        SimpleMapMenu::ResetConfiguration();
        ScreenFixture::SetUp();
    }
    // A started chat sets both pause flags, and they are static too. Tests that stop in the middle
    // of a chat leave them true, which would freeze the kites of the next test unless they are
    // cleared here.
    void TearDown() override {
        SimpleMapMenu::ResetConfiguration();
        LayanganController::isPaused = false;
        game::LayanganAIMovement::isPausedAI = false;
        ScreenFixture::TearDown();
    }

    // A dialogue panel switched on at the scene's start, as the map loader
    // does for a level that opens with a dialogue.
    void Build(game::ChatStoryDatabase database) {
        // The configuration and the player come before the scene build, because the lambda below
        // reads rig.player.kite to wire the chat. A test that wants another dialogue index must
        // set it before calling Build, as the chat starts in the scene's first frame.
        SimpleMapMenu::UseDialogueStory = true;
        rig.AddPlayer();
        h.Build([&] {
            input = &h.Create("PanelInput");
            tutorial = &h.Create("Tutorial");
            tutorial->SetActive(false);
            Object& panel = h.Create("PanelChat");
            // Makes a child object of the panel with that name and returns its Label, so each text
            // field gets an object of its own.
            auto label = [&](const char* name) { return &h.Create(name, &panel.transform()).AddComponent<Label>(); };
            left = &h.Create("Left", &panel.transform());
            right = &h.Create("Right", &panel.transform());
            chat = &panel.AddComponent<ChatDisplayManager>();
            chat->storyDatabase = std::move(database);
            chat->leftPanel = left;
            chat->rightPanel = right;
            chat->leftAvatar = &left->AddComponent<Image>();
            chat->rightAvatar = &right->AddComponent<Image>();
            chat->leftNameText = label("LeftName");
            chat->leftChatText = label("LeftText");
            chat->rightNameText = label("RightName");
            chat->rightChatText = label("RightText");
            chat->panelInput = input;
            chat->tutorial = tutorial;
            chat->layangan = rig.player.kite->GetComponent<LayanganController>();
            panelObject = &panel;
        });
    }
    // A database is a list of shared stories, so this one has a single entry at index 0, the index
    // used when a test configures none.
    static game::ChatStoryDatabase OneStory(std::vector<ChatMessage> lines) {
        auto story = std::make_shared<ChatStoryData>();
        story->chatTimelines = std::move(lines);
        return {story};
    }
    void Press() { Tap({400.0f, 300.0f}); }
    // Reads whichever side the current line is typed on, so tests of timing need not know the
    // speaker. It needs an open line, hence at least one frame after Build.
    std::string Shown() const { return chat->activeChatText->text; }

    // Uses h from the base fixture, which is constructed before the members of this class.
    MatchRig rig{h};
    ChatDisplayManager* chat = nullptr;
    Object* panelObject = nullptr;
    Object* input = nullptr;
    Object* tutorial = nullptr;
    Object* left = nullptr;
    Object* right = nullptr;
};

TEST_F(ChatDisplayManagerTest, TheStoredLanguageChoosesTheTextOnlyForOne) {
    struct Case {
        int stored;  // -1: no key
        const char* shown;
    };
    // Only a stored 1 selects the Indonesian text. A missing key, 0 and the unlisted value 2 all
    // give the English one.
    const Case cases[] = {{-1, "Hello"}, {0, "Hello"}, {1, "Halo"}, {2, "Hello"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case opens its own store, so a language written by one case does not decide the
        // next.
        PreferenceStore::OpenInMemory();
        if (c.stored >= 0) PreferenceStore::Instance().SetInt("SavedLanguage", c.stored);
        SceneHarness local;
        ChatDisplayManager* m = nullptr;
        Label* text = nullptr;
        local.Build([&] {
            Object& panel = local.Create("PanelChat");
            m = &panel.AddComponent<ChatDisplayManager>();
            // Speaker 0 talks on the left, which is why wiring leftChatText alone is enough to see
            // the line.
            m->storyDatabase = OneStory({Line(0, "Bima", "Hello", "Halo")});
            text = &local.Create("Text", &panel.transform()).AddComponent<Label>();
            m->leftChatText = text;
        });
        // At about four frames a character, the five letters of the longest text are done well
        // before this ends.
        local.RunFrames(60);
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(ChatDisplayManagerTest, StartingPausesTheKitesHidesTheInputAndTypesTheFirstLineOnItsSpeakersSide) {
    // The speakers 1, 0 and 7 run through right, left and right again, so both panels have to
    // switch on and off as the lines change.
    Build(OneStory({Line(1, "Rani", "Hey!", "Hei!"), Line(0, "Bima", "Hi.", "Hai."), Line(7, "Ucok", "Yo", "Yo")}));
    Frame();
    EXPECT_TRUE(LayanganController::isPaused);
    EXPECT_TRUE(game::LayanganAIMovement::isPausedAI);
    EXPECT_FALSE(input->activeSelf());
    EXPECT_TRUE(chat->isTyping);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    EXPECT_EQ(chat->rightNameText->text, "Rani");
    Frame(60);
    EXPECT_EQ(chat->rightChatText->text, "Hey!");
    EXPECT_EQ(chat->leftChatText->text, "");

    // The line was typed to its end during the 60 frames above, so this single press moves on
    // instead of completing it.
    Press();
    Frame(60);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    EXPECT_EQ(chat->leftChatText->text, "Hi.");
    EXPECT_EQ(chat->rightChatText->text, "");  // both are cleared for every line

    Press();
    Frame(60);
    EXPECT_TRUE(right->activeSelf()) << "any speaker but the player speaks on the right";
    EXPECT_EQ(chat->rightNameText->text, "Ucok");
    EXPECT_EQ(chat->rightChatText->text, "Yo");
    // The kite waits for the chat: no intro flight yet.
    EXPECT_TRUE(rig.player.kite->GetComponent<LayanganController>()->isIntro);
}

TEST_F(ChatDisplayManagerTest, TypesOneCharacterPerWaitAfterAFrameOfNothing) {
    Build(OneStory({Line(0, "Bima", "Abc", "Abc")}));
    // Counting from here, "A" appears in frame 2, "b" in frame 6 and "c" in frame 10, and typing
    // ends in frame 14.
    Frame();  // the scene's first frame starts the chat; the line opens empty
    EXPECT_EQ(Shown(), "");
    // The frame that opens a line does not take presses yet; the next one does.
    EXPECT_FALSE(chat->canClickNext);
    Frame();
    EXPECT_TRUE(chat->canClickNext);
    EXPECT_EQ(Shown(), "A");
    // Three frames give only 0.025 s, which is short of the wait, while four give 0.033 s and pass
    // it.
    Frame(4);  // 0.03 s at 120 frames a second
    EXPECT_EQ(Shown(), "Ab");
    Frame(4);
    EXPECT_EQ(Shown(), "Abc");
    EXPECT_TRUE(chat->isTyping) << "the wait after the last character still counts as typing";
    Frame(4);
    EXPECT_FALSE(chat->isTyping);
}

TEST_F(ChatDisplayManagerTest, APressWhileTypingCompletesTheLineAndTheNextPressMovesOn) {
    Build(OneStory({Line(0, "Bima", "A rather long first line", ""), Line(1, "Rani", "Second", "")}));
    // Three frames are enough to type the first letter but not the second, so the press below
    // lands in the middle of the line.
    Frame(3);
    ASSERT_TRUE(chat->isTyping);
    Press();
    EXPECT_EQ(Shown(), "A rather long first line");
    EXPECT_FALSE(chat->isTyping);
    EXPECT_EQ(chat->currentChatIndex, 0);
    // If typing were still running, these 30 frames would give it time for several more writes to
    // the label.
    Frame(30);
    EXPECT_EQ(Shown(), "A rather long first line") << "the stopped typing writes nothing more";
    // Release and new press go into the same input frame, so the chat gets a fresh press in the
    // very next scene frame with no idle frame between. The release has to come first, because the
    // pointer is still held from the press before.
    auto pressAgain = [&] {
        Input::Get().BeginFrame();
        Input::Get().PointerRelease({1, 1});
        Input::Get().PointerPress({1, 1});
        h.RunFrame();
    };
    // The pointer is up after the Press above, so this first one needs no release. The line is
    // already complete, so it opens the second.
    Input::Get().BeginFrame();
    Input::Get().PointerPress({1, 1});
    h.RunFrame();
    EXPECT_EQ(chat->currentChatIndex, 1);
    // A press in the very frame after the line opened completes it...
    pressAgain();
    EXPECT_EQ(Shown(), "Second");
    EXPECT_EQ(chat->currentChatIndex, 1);
    // ...and the next one moves on: past the last line, the chat ends.
    pressAgain();
    EXPECT_FALSE(panelObject->activeSelf());
}

// With no character to type there is also no wait, so typing ends in frame 2. The press that
// follows therefore moves on to the next line at once, where a line still being typed would only
// be completed.
TEST_F(ChatDisplayManagerTest, AnEmptyLineStopsTypingAFrameAfterItOpens) {
    Build(OneStory({Line(0, "Bima", "", ""), Line(1, "Rani", "After", "")}));
    Frame();
    EXPECT_TRUE(chat->isTyping);
    Frame();
    EXPECT_FALSE(chat->isTyping);
    Press();
    EXPECT_EQ(chat->currentChatIndex, 1);
}

TEST_F(ChatDisplayManagerTest, ThePressOnTheLastLineStartsTheMatchAndOnlyTheTutorialLevelsTutorial) {
    for (bool tutorialLevel : {false, true}) {
        SCOPED_TRACE(tutorialLevel);
        // A new scene for each level kind, so the second pass does not start with a chat that has
        // already ended.
        SceneHarness local;
        MatchRig localRig(local);
        // Set before the scene is built and run, since this flag decides whether the end of the
        // chat switches the tutorial on.
        SimpleMapMenu::IsTutorialStory = tutorialLevel;
        SimpleMapMenu::UseDialogueStory = true;
        localRig.AddPlayer();
        ChatDisplayManager* m = nullptr;
        Object* inputPanel = nullptr;
        Object* tutor = nullptr;
        local.Build([&] {
            inputPanel = &local.Create("PanelInput");
            tutor = &local.Create("Tutorial");
            // Off from the start, so that finding it active later can only come from the end of
            // the chat.
            tutor->SetActive(false);
            m = &local.Create("PanelChat").AddComponent<ChatDisplayManager>();
            m->storyDatabase = OneStory({Line(0, "Bima", "Go", "Ayo")});
            m->panelInput = inputPanel;
            m->tutorial = tutor;
            m->layangan = localRig.player.kite->GetComponent<LayanganController>();
        });
        auto* kite = localRig.player.kite->GetComponent<LayanganController>();
        LogCapture log;
        // Runs one scene frame, with or without a press. The release goes to Input after that
        // frame without running the scene again, so the checks that follow see the state right
        // after the press.
        auto step = [&](bool press) {
            Input::Get().BeginFrame();
            if (press) Input::Get().PointerPress({5, 5});
            local.RunFrame();
            if (press) {
                Input::Get().BeginFrame();
                Input::Get().PointerRelease({5, 5});
            }
        };
        // "Go" is fully typed after about ten frames, so one press is then enough to end the chat.
        // The pause must still hold, as the chat does not end by itself.
        for (int i = 0; i < 30; ++i) step(false);
        EXPECT_TRUE(LayanganController::isPaused);
        step(true);
        EXPECT_TRUE(log.Contains("Cerita aktif selesai dimainkan!"));
        EXPECT_FALSE(LayanganController::isPaused);
        EXPECT_FALSE(game::LayanganAIMovement::isPausedAI);
        EXPECT_TRUE(inputPanel->activeSelf());
        EXPECT_EQ(tutor->activeSelf(), tutorialLevel);
        // The chat only switches its object off and does not destroy it, so m can still be read
        // here.
        EXPECT_FALSE(m->object().activeSelf());
        // The intro runs on the kite, after the chat has switched itself off.
        EXPECT_TRUE(local.RunUntil([&] { return !kite->isIntro; }, 2000));
    }
}

TEST_F(ChatDisplayManagerTest, ADialogueThatCannotStartIsLoggedAndTheMatchGoesOn) {
    // An index outside the list and an entry that is null fail with different messages, so the log
    // tells which of the two happened.
    struct Case {
        const char* name;
        game::ChatStoryDatabase database;
        int index;
        const char* logged;
    };
    const Case cases[] = {
        {"no dialogues", {}, 0, "Gagal memulai cerita!"},
        {"index past the end", OneStory({Line(0, "B", "x", "x")}), 1, "Gagal memulai cerita!"},
        {"negative index", OneStory({Line(0, "B", "x", "x")}), -1, "Gagal memulai cerita!"},
        {"empty entry", {nullptr}, 0, "Index cerita tidak ditemukan di database atau file kosong!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneHarness local;
        MatchRig localRig(local);
        localRig.AddPlayer();
        // Written in every case, so no case inherits the index of the one before.
        SimpleMapMenu::DialogueIndexStory = c.index;
        LogCapture log;
        ChatDisplayManager* m = nullptr;
        Object* inputPanel = nullptr;
        local.Build([&] {
            inputPanel = &local.Create("PanelInput");
            m = &local.Create("PanelChat").AddComponent<ChatDisplayManager>();
            m->storyDatabase = c.database;
            m->panelInput = inputPanel;
            m->layangan = localRig.player.kite->GetComponent<LayanganController>();
        });
        // The failure has to show within the scene's first frame: the error is logged, the kites
        // are not left paused, and the chat panel switches itself off while the input panel stays
        // on.
        local.RunFrame();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_FALSE(LayanganController::isPaused) << "nothing could ever release the kites";
        EXPECT_TRUE(inputPanel->activeSelf());
        EXPECT_FALSE(m->object().activeSelf());
    }
}

// A story without lines still counts as started, unlike the failures above: it pauses the kites
// and stays open through ten idle frames until a press ends it.
TEST_F(ChatDisplayManagerTest, ADialogueWithNoLinesEndsAtTheFirstPress) {
    Build(OneStory({}));
    Frame(10);
    EXPECT_TRUE(LayanganController::isPaused);
    EXPECT_TRUE(panelObject->activeSelf());
    Press();
    EXPECT_FALSE(LayanganController::isPaused);
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(ChatDisplayManagerTest, TheConfiguredDialoguePlays) {
    auto first = std::make_shared<ChatStoryData>();
    first->chatTimelines = {Line(0, "Bima", "first", "")};
    auto second = std::make_shared<ChatStoryData>();
    second->chatTimelines = {Line(1, "Rani", "second", "")};
    // Set after SetUp has reset the configuration and before Build, so the chat reads 1 and plays
    // the second entry, whose speaker is on the right.
    SimpleMapMenu::DialogueIndexStory = 1;
    Build({first, second});
    Frame(60);
    EXPECT_EQ(chat->currentStoryIndex, 1);
    EXPECT_EQ(chat->rightChatText->text, "second");
}

TEST_F(ChatDisplayManagerTest, ACharacterOfSeveralBytesIsTypedWhole) {
    // In UTF-8 the first character takes two bytes and the second three. Typing byte by byte would
    // show a broken character in frame 2, where the test expects both bytes of the first one.
    Build(OneStory({Line(0, "Bima", "\xC3\xA9\xE2\x9C\x93", "")}));  // é and a check mark
    Frame(2);
    EXPECT_EQ(Shown(), "\xC3\xA9");
    Frame(4);
    EXPECT_EQ(Shown(), "\xC3\xA9\xE2\x9C\x93");
}

}  // namespace
}  // namespace engine::test
