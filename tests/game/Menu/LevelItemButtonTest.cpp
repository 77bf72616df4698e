/*
 * Covers the story's level cards from two ends. The first tests open the real main menu on its
 * story screen, with progress and language put into the preference store beforehand, and check
 * locks, clicks and titles. The later ones write small JSON files and pass them through
 * StoryContent::Load, which is expected to log what it rejects, keep the rest in index order and
 * fall back to one built-in level when nothing usable is left. One of them also feeds loaded
 * titles to cards.
 */
#include "game/Menu/LevelItemButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UiFactory.h"
#include "game/Menu/LevelScrollSnap.h"
#include "game/Scenes/StoryScreens.h"
#include "tests/game/Menu/MenuFixture.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using game::GameplayMode;
using game::LevelItemButton;
using game::LevelScrollSnap;
using game::Menu;
using game::StoryContent;
using game::StoryLevelRecord;

// The story screen of the real main menu, reopened as after a story match.
class LevelItemButtonTest : public MenuFixture {
protected:
    // The stored level and the story flag must be set before LoadMenu, since the menu reads them
    // as it opens: the flag brings up the story screen, the level decides the locks and the
    // starting card.
    void OpenStory(int storedLevel) {
        PreferenceStore::Instance().SetInt("level", storedLevel);
        Menu::isStoryGame = true;
        LoadMenu();
        carousel = h.scene().FindFirst<LevelScrollSnap>();
        ASSERT_NE(carousel, nullptr);
        ASSERT_TRUE(carousel->object().activeInHierarchy());
    }
    LevelItemButton& Card(int i) { return *carousel->levelItems[static_cast<size_t>(i)]; }
    LevelScrollSnap* carousel = nullptr;
};

TEST_F(LevelItemButtonTest, LocksFollowTheStoredProgress) {
    for (int stored : {0, 5, 12}) {
        SCOPED_TRACE(stored);
        OpenStory(stored);
        ASSERT_EQ(carousel->levelItems.size(), 13u);
        for (int i = 0; i < 13; ++i) {
            // Progress is the highest open index: with 5 stored, cards 0 to 5 are open and 6 to 12
            // locked. Even with 0 stored the first card can be played.
            EXPECT_EQ(Card(i).lockLevel->activeSelf(), i > stored) << "card " << i;
            EXPECT_EQ(Card(i).index, i);
            EXPECT_EQ(Card(i).textJudul->text, Card(i).judulLevel);
        }
    }
}

TEST_F(LevelItemButtonTest, ALockedCardIgnoresItsOwnClick) {
    OpenStory(2);
    Frame(60);
    Card(6).OnClick();
    // The carousel opened on the stored level, 2, and must still be there after the click on the
    // locked card 6.
    EXPECT_EQ(carousel->currentIndex, 2);
    Card(1).OnClick();
    EXPECT_EQ(carousel->currentIndex, 1);
    EXPECT_EQ(carousel->currentLevel, 1);
    // Indices count from 0 but the heading counts from 1, so card 1 reads "Level 2".
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 2: " + Card(1).judulLevel);
}

// The twelve authored levels: a full story the match can play (their
// dialogues are checked against content/dialogues/ with the dialogues).
TEST_F(LevelItemButtonTest, TheAuthoredStoryHasTwelvePlayableLevels) {
    // Reads the content from the source tree, so the build has to define LAYANGAN_SOURCE_DIR.
    const std::filesystem::path content = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";
    LogCapture log;
    const StoryContent story = StoryContent::Load(content / "story" / "levels.json", StoryContent::Limits{});
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Story"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Story"));
    ASSERT_EQ(story.levels.size(), 12u);
    int bosses = 0;
    int pointLevels = 0;
    for (size_t i = 0; i < story.levels.size(); ++i) {
        const StoryLevelRecord& r = story.levels[i];
        SCOPED_TRACE(r.judulLevel.english);
        EXPECT_EQ(r.index, static_cast<int>(i));
        EXPECT_FALSE(r.judulLevel.english.empty());
        EXPECT_FALSE(r.judulLevel.indonesia.empty());
        EXPECT_EQ(r.isTutorial, i == 0);
        if (r.bosAI > 0) {
            // Zero means no boss. The counter is raised before comparing, so bosses must come in
            // the order 1, 2, 3 without gaps or repeats.
            EXPECT_EQ(r.bosAI, ++bosses);
        }
        if (r.modeGameplay == GameplayMode::AmbilTitik) {
            ++pointLevels;
            EXPECT_GT(r.targetTitik, 0);
        }
    }
    EXPECT_EQ(bosses, 3);
    EXPECT_EQ(story.levels[11].bosAI, 3);  // the story ends with a boss
    EXPECT_GE(pointLevels, 2);
    ASSERT_FALSE(story.daftarLevel.empty());
    // The names are matched to the flights by position. Unequal lengths stop the test here, before
    // the loop indexes both lists.
    ASSERT_EQ(story.practiceNames.size(), story.daftarLevel.size());
    for (size_t i = 0; i < story.daftarLevel.size(); ++i) {
        EXPECT_EQ(story.daftarLevel[i].namaLevel, story.practiceNames[i].english);
        EXPECT_FALSE(story.practiceNames[i].indonesia.empty()) << story.daftarLevel[i].namaLevel;
    }
}

// Titles follow the stored language each time the story screen opens.
TEST_F(LevelItemButtonTest, TitlesFollowTheStoredLanguage) {
    PreferenceStore::Instance().SetInt("SavedLanguage", 1);
    OpenStory(0);
    EXPECT_EQ(Card(0).judulLevel, Card(0).localizedTitle.indonesia);
    // Were both languages the same text, the checks around this one would pass whichever was
    // shown.
    EXPECT_NE(Card(0).localizedTitle.indonesia, Card(0).localizedTitle.english);
    EXPECT_EQ(Card(3).textJudul->text, Card(3).localizedTitle.indonesia);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 1: " + Card(0).localizedTitle.indonesia);
    // Lets the carousel run for a while, to show that its own updates do not put the other
    // language back into the heading.
    Frame(60);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 1: " + Card(0).localizedTitle.indonesia);

    // Back to English in the settings, then the story screen again.
    Object& story = Panel(Menu::kStoryPanel);
    Click(story, "ButtonBack");
    // Changed while the story screen is closed; the titles pick it up when the screen is opened
    // again by the next click.
    PreferenceStore::Instance().SetInt("SavedLanguage", 0);
    Click("ButtonStory");
    ASSERT_TRUE(story.activeSelf());
    EXPECT_EQ(Card(3).textJudul->text, Card(3).localizedTitle.english);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 1: " + Card(0).localizedTitle.english);

    // The practice flights are renamed when their list opens.
    PreferenceStore::Instance().SetInt("SavedLanguage", 1);
    // The list's names are written on opening, so the language is switched before this click and
    // not after it.
    Click(story, "ButtonPractice");
    Transform* name = story.transform().Find("StoryPractice/PracticeBox/ButtonPractice1/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->object().GetComponent<Label>()->text, "Angin Sawah");
}

// A levels file in a temporary directory that lives as long as this object, so that a test can
// load it at leisure.
class StoryFile {
public:
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load can read it.
    explicit StoryFile(const std::string& text) : file(dir.path() / "levels.json") { std::ofstream(file) << text; }
    StoryContent Load() const { return StoryContent::Load(file, StoryContent::Limits{}); }

private:
    // Must stay declared before file: members are initialised in this order, and file's path is
    // built from dir.
    TempDir dir;
    std::filesystem::path file;
};

// A valid fighting level. The extra text goes in last and may repeat a key already written; the
// cases below rely on the later value winning, as with a targetKill of 2 followed by 0.
std::string Level(int index, const std::string& extra = "") {
    const std::string title = "L" + std::to_string(index);
    return "{\"index\": " + std::to_string(index) + ", \"judulLevel\": {\"english\": \"" + title +
           "\", \"indonesia\": \"" + title + " id\"}, \"jumlahAI\": 2, \"targetKill\": 2" + extra + "}";
}

TEST_F(LevelItemButtonTest, BadLevelRecordsAreLoggedAndSkipped) {
    // Several numbers are just past what is accepted: the authored story goes up to index 11 and
    // boss 3, so 12 and 4 are the first refused. The rest are wrong types, missing fields or
    // settings that contradict each other.
    const struct {
        const char* what;
        std::string record;
        const char* logged;
    } cases[] = {
        {"not an object", "7", "not an object"},
        {"no index", "{\"judulLevel\": \"X\"}", "no \"index\""},
        {"index past the story", Level(12), "\"index\" is 12"},
        {"map outside the match", Level(1, ", \"mapIndex\": 3"), "\"mapIndex\" is 3"},
        {"time as text", Level(1, ", \"timeIndex\": \"noon\""), "\"timeIndex\" is not a whole number"},
        {"unknown mode", Level(1, ", \"modeGameplay\": \"Race\""), "\"Race\""},
        {"boss that does not exist", Level(1, ", \"bosAI\": 4"), "\"bosAI\" is 4"},
        {"too many opponents", Level(1, ", \"jumlahAI\": 11"), "\"jumlahAI\" is 11"},
        {"fight without a target", Level(1, ", \"targetKill\": 0"), "kill target"},
        {"fight in free play", Level(1, ", \"aiAgresif\": false"), "fighting strings"},
        {"tutorial without dialogue", Level(1, ", \"isTutorial\": true"), "opening dialogue"},
        {"flag as number", Level(1, ", \"useDialogue\": 1"), "\"useDialogue\" is not true or false"},
        {"boss duel without a target", Level(1, ", \"bosAI\": 1, \"targetKill\": 0"), "kill target"},
        {"title as a number", "{\"index\": 1, \"judulLevel\": 5, \"jumlahAI\": 2, \"targetKill\": 2}",
         "\"judulLevel\" is neither"},
        {"translation as a number",
         "{\"index\": 1, \"judulLevel\": {\"english\": \"A\", \"indonesia\": 2}, \"jumlahAI\": 2, "
         "\"targetKill\": 2}",
         "\"indonesia\" of \"judulLevel\" is not a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A good level 0 stands in front, so the load does not end in the built-in level.
        StoryFile file("{\"levels\": [" + Level(0) + ", " + c.record + "]}");
        LogCapture log;
        const StoryContent story = file.Load();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        ASSERT_EQ(story.levels.size(), 1u);
        // The built-in level would also give a size of 1; the title shows that it is the file's
        // own level that survived.
        EXPECT_EQ(story.levels[0].judulLevel.english, "L0");
    }
}

TEST_F(LevelItemButtonTest, AMissingTranslationIsNotedAndTheOtherLanguageShown) {
    // Takes the title as raw JSON, so that a case can pass either a plain string or an object of
    // languages.
    auto titled = [](int index, const std::string& title) {
        return "{\"index\": " + std::to_string(index) + ", \"judulLevel\": " + title +
               ", \"jumlahAI\": 2, \"targetKill\": 2}";
    };
    StoryFile file("{\"levels\": [" + titled(0, "\"L0\"") + ", " + titled(1, "{\"english\": \"Kite\"}") + ", " +
                   titled(2, "{\"indonesia\": \"Layang\"}") + "]}");
    LogCapture log;
    const StoryContent story = file.Load();
    ASSERT_EQ(story.levels.size(), 3u);
    // A plain string counts as English, so "L0" and "Kite" both lack Indonesian, while only
    // "Layang" lacks English.
    EXPECT_EQ(log.Count("no Indonesian text"), 2);
    EXPECT_EQ(log.Count("no English text"), 1);
    const struct {
        int language;
        const char* shown[3];
    } cases[] = {{0, {"L0", "Kite", "Layang"}}, {1, {"L0", "Kite", "Layang"}}};
    // Both rows expect the same texts, because each title has just one language and that one
    // stands in for the other.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the card is built, as the card chooses its title when it starts.
        PreferenceStore::Instance().SetInt("SavedLanguage", c.language);
        for (int i = 0; i < 3; ++i) {
            LevelItemButton* card = nullptr;
            h.Build([&] {
                Object& o = h.Create("Card");
                card = &o.AddComponent<LevelItemButton>();
                card->localizedTitle = story.levels[static_cast<size_t>(i)].judulLevel;
                card->textJudul = &UiFactory::CreateLabel(o.transform(), "Title", "", 30);
            });
            EXPECT_EQ(card->judulLevel, c.shown[i]);
            EXPECT_EQ(card->textJudul->text, c.shown[i]);
        }
    }
}

TEST_F(LevelItemButtonTest, TheRowStopsAtAMissingLevelAndDuplicatesAreDropped) {
    // Given as 1, 0, 1, 3. The levels are put in index order, the second 1 is dropped, and as 2 is
    // missing the row ends there and 3 is refused too, which leaves 0 and 1.
    StoryFile file("{\"levels\": [" + Level(1) + ", " + Level(0) + ", " +
                   Level(1, ", \"targetKill\": 9") + ", " + Level(3) + "]}");
    LogCapture log;
    const StoryContent story = file.Load();
    ASSERT_EQ(story.levels.size(), 2u);
    EXPECT_EQ(story.levels[1].targetKill, 2);  // the first level 1 given
    EXPECT_TRUE(log.Contains(LogLevel::Error, "index 1 is already taken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "level 3 of"));
}

TEST_F(LevelItemButtonTest, AnUnreadableStoryOffersOneBuiltInLevel) {
    const struct {
        // Three different ways to fail: no file, text that does not parse, and valid JSON whose
        // only record is rejected. All must end in the same built-in level.
        const char* what;
        const char* text;  // null: no file at all
    } cases[] = {{"missing", nullptr}, {"not JSON", "{ levels: "}, {"no usable level", "{\"levels\": [5]}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.text) std::ofstream(dir.path() / "levels.json") << c.text;
        LogCapture log;
        const StoryContent story = StoryContent::Load(dir.path() / "levels.json", StoryContent::Limits{});
        EXPECT_TRUE(log.Contains(LogLevel::Error, "single built-in level"));
        ASSERT_EQ(story.levels.size(), 1u);
        EXPECT_EQ(story.levels[0].judulLevel.english, StoryContent::FallbackLevel().judulLevel.english);
        // The built-in level has to be winnable, so it needs a kill target of its own.
        EXPECT_GT(story.levels[0].targetKill, 0);
    }
}

TEST_F(LevelItemButtonTest, BadPracticeFlightsAreSkipped) {
    // The flight with mapIndex -1 and the one whose name is a number are dropped. The last is kept
    // although it pairs opponents with aiAgresif false, which a story level may not do.
    StoryFile file("{\"levels\": [" + Level(0) +
                   "], \"daftarLevel\": [{\"namaLevel\": \"A\", \"mapIndex\": 1}, {\"mapIndex\": -1},"
                   " {\"namaLevel\": 3}, {\"jumlahAI\": 2, \"aiAgresif\": false}]}");
    LogCapture log;
    const StoryContent story = file.Load();
    EXPECT_EQ(log.Count("practice entry"), 3);  // two skipped, and "A" has no Indonesian name
    EXPECT_EQ(log.Count("is skipped"), 2);
    ASSERT_EQ(story.daftarLevel.size(), 2u);
    // The kept flights close up: the fourth entry of the file becomes index 1.
    EXPECT_EQ(story.daftarLevel[0].namaLevel, "A");
    EXPECT_EQ(story.daftarLevel[0].mapIndex, 1);
    EXPECT_EQ(story.daftarLevel[1].namaLevel, "Level 1");  // the record's own default
    EXPECT_FALSE(story.daftarLevel[1].aiAgresif);
}

}  // namespace
}  // namespace engine::test
