#pragma once
// One card of the story level carousel: the level's number and title, a
// lock overlay shown while the stored story progress ("level") is below
// the card's index, and the match settings Play copies into the match
// configuration. Sits on the card object, beside its Button; the carousel
// adds the card's click listener. Reads "level" and the stored language
// ("SavedLanguage") each time it is switched on.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "game/Dialog/LocalizedText.h"
#include "game/Menu/GameplayMode.h"

namespace game {

class LevelScrollSnap;

class LevelItemButton : public engine::Component {
public:
    int index = 0;                          // level index, 0-based; locked while "level" is below it
    engine::Ref<LevelScrollSnap> scrollSnap;  // the carousel the card belongs to
    engine::Ref<engine::Object> lockLevel;  // lock overlay, shown while locked
    std::string judulLevel;                 // the level's title, in the stored language
    LocalizedText localizedTitle;           // both languages; when set, judulLevel follows the stored language
    engine::Ref<engine::Label> textJudul;   // the card's title label

    // The level's match settings (see SimpleMapMenu).
    GameplayMode modeGameplay = GameplayMode::KiteFight;  // SelectedGameMode
    int mapIndex = 0;          // SelectedMapIndex
    int timeIndex = 0;         // SelectedTimeIndex
    int jumlahAI = 0;          // SelectedAICount
    int levelAi = 0;           // aiLevel
    int bosAI = 0;             // bosLevel (0: no boss)
    bool aiAgresif = true;     // isTarung
    int targetKill = 0;        // TargetKillStory
    int targetTitik = 0;       // TargetTitikStory
    bool isTutorial = false;   // IsTutorialStory
    bool useDialogue = false;  // UseDialogueStory
    int dialogueIndex = 0;     // DialogueIndexStory

    // Button: snaps the carousel to this card while it is unlocked.
    void OnClick();
    // Takes judulLevel from localizedTitle in the stored language and shows
    // it on the card's label.
    void ShowTitle();
    // `text` in the stored language ("SavedLanguage" 1 Indonesian, anything
    // else English), or in the other one where that translation is missing.
    static const std::string& InStoredLanguage(const LocalizedText& text);

    // The name the card's button binds to: "LevelItemButton.OnClick".
    static void RegisterActions();

private:
    // Lifecycle
    void OnEnable() override;
};

}  // namespace game
