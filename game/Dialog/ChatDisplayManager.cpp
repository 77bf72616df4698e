/*
 * Plays the opening chat of a match one line at a time and holds the kites until it ends. OnStart
 * picks the story by index, sets the two static pause flags and hides the hold buttons;
 * ShowChatAtCurrentIndex fills the speaker's card and starts the typing routine. OnFrame turns a
 * press into either finishing the line or a step through NextChat, which leads to EndAllStories
 * after the last line. isTyping and typingRoutine have to stay in step, since OnFrame branches on
 * the first and StopTyping acts on the second.
 */
#include "game/Dialog/ChatDisplayManager.h"

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Utf8.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->text = text;
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

const ChatStoryData* ChatDisplayManager::ActiveStory() const {
    if (currentStoryIndex < 0 || static_cast<size_t>(currentStoryIndex) >= storyDatabase.size()) return nullptr;
    return storyDatabase[static_cast<size_t>(currentStoryIndex)].get();
}

void ChatDisplayManager::OnStart() {
    currentLanguageIndex = engine::PreferenceStore::Instance().GetInt(kLanguageKey, 0);
    currentStoryIndex = SimpleMapMenu::DialogueIndexStory;
    bool started = false;
    if (!storyDatabase.empty() && currentStoryIndex >= 0 &&
        static_cast<size_t>(currentStoryIndex) < storyDatabase.size()) {
        StartStory(currentStoryIndex);
        // StartStory returns early when the slot is in range but holds no story, so success is
        // read back through ActiveStory.
        started = ActiveStory() != nullptr;
    } else {
        engine::Log::Error(
            "Gagal memulai cerita! Cek kembali isi Story Database di Inspector atau nilai dari "
            "SimpleMapMenu.DialogueIndexStory.");
    }
    // Both flags are set before the fallback below, because EndAllStories clears them and shows
    // the buttons again; in the other order a match without a chat would stay paused.
    LayanganController::isPaused = true;
    LayanganAIMovement::isPausedAI = true;
    Show(panelInput, false);
    // With no dialogue to show nothing could ever release the kites: the
    // match starts at once instead.
    if (!started) EndAllStories();
}

void ChatDisplayManager::StartStory(int storyIndex) {
    if (storyIndex < 0 || static_cast<size_t>(storyIndex) >= storyDatabase.size() ||
        !storyDatabase[static_cast<size_t>(storyIndex)]) {
        engine::Log::Error("Index cerita tidak ditemukan di database atau file kosong!");
        return;
    }
    currentStoryIndex = storyIndex;
    currentChatIndex = 0;
    ShowChatAtCurrentIndex();
}

void ChatDisplayManager::StopTyping() {
    if (typingRoutine) StopRoutine(typingRoutine);
    typingRoutine = {};
}

void ChatDisplayManager::ShowChatAtCurrentIndex() {
    const ChatStoryData* story = ActiveStory();
    if (!story || currentChatIndex < 0 || static_cast<size_t>(currentChatIndex) >= story->chatTimelines.size()) {
        return;
    }
    // A routine left over from the previous line would go on appending its text to whatever label
    // activeChatText names by then.
    StopTyping();
    const ChatMessage& line = story->chatTimelines[static_cast<size_t>(currentChatIndex)];
    fullTextToShow = currentLanguageIndex == 1 ? line.messageContent.indonesia : line.messageContent.english;
    SetText(leftChatText, "");
    SetText(rightChatText, "");
    const bool left = line.speaker == SpeakerType::Player;
    Show(leftPanel, left);
    Show(rightPanel, !left);
    if (engine::Image* avatar = (left ? leftAvatar : rightAvatar).Get()) avatar->sprite = line.characterAvatar;
    SetText(left ? leftNameText : rightNameText, line.characterName);
    activeChatText = left ? leftChatText : rightChatText;
    typingRoutine = StartRoutine(TypeTextAnimation());
}

engine::Routine ChatDisplayManager::TypeTextAnimation() {
    canClickNext = false;
    isTyping = true;
    SetText(activeChatText, "");
    co_await engine::WaitFrame{};
    canClickNext = true;
    // One character a step; a character of several bytes is typed whole.
    const std::string text = fullTextToShow;
    size_t at = 0;
    while (at < text.size()) {
        size_t next = at;
        engine::Utf8::Next(text, next);
        // Forces a step of at least one byte, so the loop ends even if the decoder does not
        // advance.
        if (next <= at) next = at + 1;
        if (engine::Label* l = activeChatText.Get()) l->text.append(text, at, next - at);
        at = next;
        co_await engine::WaitSeconds{typingSpeed};
    }
    isTyping = false;
    // Drops the finished routine's handle, so a later StopTyping finds nothing to stop.
    typingRoutine = {};
}

void ChatDisplayManager::CompleteTextInstantly() {
    // The routine is stopped first; otherwise it would append more characters after the full text.
    StopTyping();
    SetText(activeChatText, fullTextToShow);
    isTyping = false;
    canClickNext = true;
}

void ChatDisplayManager::NextChat() {
    const ChatStoryData* story = ActiveStory();
    const int lines = story ? static_cast<int>(story->chatTimelines.size()) : 0;
    // With three lines, presses at index 0 and 1 advance and a press at index 2 ends the chat. A
    // story without lines compares 0 >= -1, so its first press ends it.
    if (currentChatIndex >= lines - 1) {
        EndAllStories();
    } else {
        ++currentChatIndex;
        ShowChatAtCurrentIndex();
    }
}

void ChatDisplayManager::EndAllStories() {
    engine::Log::Info("Cerita aktif selesai dimainkan!");
    Show(panelInput, true);
    LayanganController::isPaused = false;
    LayanganAIMovement::isPausedAI = false;
    // Started on the kite, not on this component, whose object is switched off at the end of the
    // method.
    if (LayanganController* kite = layangan.Get()) kite->StartRoutine(kite->PlayIntroAnimation());
    if (SimpleMapMenu::IsTutorialStory) Show(tutorial, true);
    StopTyping();
    object().SetActive(false);
}

void ChatDisplayManager::OnFrame(const engine::FrameTime&) {
    if (!engine::Input::Get().pointerDown()) return;
    if (isTyping) {
        CompleteTextInstantly();
    } else if (canClickNext) {
        NextChat();
    }
}

}  // namespace game
