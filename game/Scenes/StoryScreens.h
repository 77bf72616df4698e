#pragma once
// The "StoryLevel" screen of the main menu: the chapter pages with their
// arrows, the carousel of the twelve story level cards (and a "Coming Soon"
// card after them), Play, Back, and the practice list of free flights over
// the story maps. The levels come from content/story/levels.json: bad
// records are logged and skipped, a missing or unreadable file is logged
// and a single built-in level is offered instead. Level and flight names
// come in English and Indonesian and follow the stored language.
#include <filesystem>
#include <string>
#include <vector>

#include "game/Dialog/LocalizedText.h"
#include "game/Menu/GameplayMode.h"
#include "game/Menu/StoryModeMenu.h"

namespace game {

struct MenuScreenContext;

// One story level as authored: the card's title and the match settings.
struct StoryLevelRecord {
    int index = 0;            // 0-based; card i of the row
    LocalizedText judulLevel;  // the title; a missing translation shows the other language
    GameplayMode modeGameplay = GameplayMode::KiteFight;
    int mapIndex = 0;
    int timeIndex = 0;
    int jumlahAI = 0;
    int levelAi = 0;
    int bosAI = 0;
    bool aiAgresif = true;
    int targetKill = 0;
    int targetTitik = 0;
    bool isTutorial = false;
    bool useDialogue = false;
    int dialogueIndex = 0;
};

struct StoryContent {
    // What the match scene offers, for checking the records against.
    struct Limits {
        int maps = 3;         // maps of the match
        int times = 4;        // times of day
        int aiTemplates = 3;  // AI kite templates per list
        int bosses = 3;       // boss kites
        int maxAI = 10;       // opponents at most
    };

    std::vector<StoryLevelRecord> levels;             // indexes 0, 1, 2, ... without gaps, twelve at most
    std::vector<StoryModeMenu::DataLevel> daftarLevel;  // the practice list (names in English)
    std::vector<LocalizedText> practiceNames;           // entry i names daftarLevel[i] in both languages

    static StoryContent Load(const std::filesystem::path& file, const Limits& limits);
    // The single level offered when the authored levels cannot be read.
    static StoryLevelRecord FallbackLevel();
};

// Builds the "StoryLevel" panel, hidden, under the menu's container.
void BuildStoryLevelScreen(const MenuScreenContext& context);

}  // namespace game
