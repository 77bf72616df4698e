#pragma once
// The chat that opens a story match. Each line is typed out character by
// character in its speaker's panel (the player's character on the left, the
// opponent on the right); a press anywhere completes the line being typed,
// or else moves on. While it runs every kite waits, paused, and the hold
// buttons are hidden; after the last line the kites fly, the player's kite
// plays its intro and, on the tutorial level, the tutorial starts. Sits on
// the dialogue panel, which the map loader switches on. Start and frame
// callbacks and the typing routine; reads the stored "SavedLanguage".
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Dialog/Story/ChatStoryData.h"

namespace game {

class LayanganController;

class ChatDisplayManager : public engine::Component {
public:
    ChatStoryDatabase storyDatabase;     // every dialogue, by SimpleMapMenu::DialogueIndexStory
    int currentStoryIndex = 0;           // the dialogue playing; taken from the match configuration at start

    engine::Ref<engine::Object> leftPanel;   // the player's character speaks here
    engine::Ref<engine::Image> leftAvatar;
    engine::Ref<engine::Label> leftNameText;
    engine::Ref<engine::Label> leftChatText;
    engine::Ref<engine::Object> rightPanel;  // the opponent speaks here
    engine::Ref<engine::Image> rightAvatar;
    engine::Ref<engine::Label> rightNameText;
    engine::Ref<engine::Label> rightChatText;

    float typingSpeed = 0.03f;               // seconds of wait after each typed character
    engine::Ref<engine::Object> panelInput;  // the hold buttons, hidden while the chat runs
    engine::Ref<LayanganController> layangan;  // the player's kite, which flies its intro at the end
    engine::Ref<engine::Object> tutorial;    // switched on at the end of the tutorial level's chat

    // Run-time state.
    int currentChatIndex = 0;                // the line shown
    bool isTyping = false;                   // the line is still being typed
    std::string fullTextToShow;              // the whole line in the chosen language
    engine::Ref<engine::Label> activeChatText;  // the label the line is typed into
    bool canClickNext = true;                // a press may move on
    int currentLanguageIndex = 0;            // 1 Indonesian, anything else English

    void StartStory(int storyIndex);
    void ShowChatAtCurrentIndex();
    engine::Routine TypeTextAnimation();
    void CompleteTextInstantly();
    void NextChat();
    void EndAllStories();

    static constexpr const char* kLanguageKey = "SavedLanguage";

private:
    engine::RoutineHandle typingRoutine;  // the typing routine this chat started, while it runs
    const ChatStoryData* ActiveStory() const;
    void StopTyping();

    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
