// The story dialogues as authored, and what loading does with damaged ones.
#include "game/Dialog/Story/ChatStoryData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

// Points at the dialogues in the source tree, so the tests that use it check the authored content
// itself and fail when that content is edited badly.
const std::filesystem::path kDialogues = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content" / "dialogues";

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the loader opens it.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// The cast that the written dialogues refer to by id. Only one of the two has a portrait entry,
// and "joko", used below, is left out on purpose of the unknown character case.
const char* const kCast = R"({"characters": [
    {"id": "bima", "name": "Bima", "portrait": {"shirt": "#ff0000"}},
    {"id": "rani", "name": "Rani"}]})";

TEST(ChatStoryDataTest, EveryDialogueIsAWholeConversationInBothLanguages) {
    // Created before loading, so it catches what the loader logs.
    LogCapture log;
    game::ChatStoryDatabase database = game::LoadChatStoryDatabase(kDialogues);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    ASSERT_FALSE(database.empty());
    for (size_t i = 0; i < database.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(database[i], nullptr) << "no gaps in the dialogue list";
        EXPECT_GE(database[i]->chatTimelines.size(), 4u);
        // Any speaker other than the player counts as the opponent here. Both flags must be set by
        // the end, so a dialogue in which one side never talks fails.
        bool player = false, opponent = false;
        for (const game::ChatMessage& line : database[i]->chatTimelines) {
            EXPECT_FALSE(line.messageContent.english.empty());
            EXPECT_FALSE(line.messageContent.indonesia.empty());
            // Equal texts would mean that one language was copied into the other and not
            // translated.
            EXPECT_NE(line.messageContent.english, line.messageContent.indonesia);
            EXPECT_FALSE(line.characterName.empty());
            EXPECT_TRUE(line.characterAvatar.valid());
            (line.speaker == game::SpeakerType::Player ? player : opponent) = true;
        }
        EXPECT_TRUE(player && opponent) << "a dialogue is a conversation";
    }
}

// The story levels name their dialogue by its place in the list: each one
// must be there, each dialogue must open some level, and the tutorial level
// needs one, since the tutorial starts when its dialogue ends.
TEST(ChatStoryDataTest, TheStoryLevelsAndTheDialoguesMatch) {
    game::ChatStoryDatabase database = game::LoadChatStoryDatabase(kDialogues);
    std::ifstream in(std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content" / "story" / "levels.json");
    ASSERT_TRUE(in);
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw. That
    // value is not an object, so the next check stops the test.
    const nlohmann::json story = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(story.is_object() && story.contains("levels") && story["levels"].is_array());
    // A set, so two levels that share a dialogue count it once. With three dialogues and levels
    // that open 0, 1 and 1, its size is 2 and the final comparison fails.
    std::set<size_t> opened;
    bool tutorialLevel = false;
    for (const nlohmann::json& level : story["levels"]) {
        SCOPED_TRACE(level.dump());
        const bool useDialogue = level.value("useDialogue", false);
        // Checked before levels without a dialogue are skipped, since a tutorial level lacking one
        // is just what this has to report.
        if (level.value("isTutorial", false)) {
            tutorialLevel = true;
            EXPECT_TRUE(useDialogue) << "only the end of a dialogue switches the tutorial on";
        }
        if (!useDialogue) continue;
        // A missing index becomes -1 and fails the next check. Both range checks are fatal, so the
        // lookup below never runs with an index outside the list.
        const int index = level.value("dialogueIndex", -1);
        ASSERT_GE(index, 0);
        ASSERT_LT(static_cast<size_t>(index), database.size());
        EXPECT_NE(database[static_cast<size_t>(index)], nullptr);
        opened.insert(static_cast<size_t>(index));
    }
    EXPECT_TRUE(tutorialLevel);
    EXPECT_EQ(opened.size(), database.size()) << "a dialogue that no level opens is never seen";
}

TEST(ChatStoryDataTest, ABadLineIsNamedInTheLogAndLeftOutWhileTheRestLoads) {
    struct Case {
        const char* line;
        const char* logged;
    };
    // Each entry breaks one thing: an unknown speaker, a character outside the cast, a missing
    // text, a text of the wrong type, and a line that is no object at all.
    const Case cases[] = {
        {R"({"speaker": "Narrator", "character": "bima", "english": "a", "indonesia": "b"})", "'speaker' must be"},
        {R"({"speaker": "Player", "character": "joko", "english": "a", "indonesia": "b"})", "'joko' is not in the cast"},
        {R"({"speaker": "Player", "character": "bima", "english": "a"})", "'indonesia' must be a text"},
        {R"({"speaker": "Player", "character": "bima", "english": 5, "indonesia": "b"})", "'english' must be a text"},
        {"\"just text\"", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        Write(dir.path() / "cast.json", kCast);
        // The bad line comes first and a good one follows. The log must name position 0, while the
        // good line moves up to become the only entry. Its speaker is given as the number 1, which
        // loads as the opponent.
        Write(dir.path() / "a.json", std::string(R"({"index": 0, "lines": [)") + c.line +
                                         R"(, {"speaker": 1, "character": "rani", "english": "Hi", "indonesia": "Hai"}]})");
        LogCapture log;
        game::ChatStoryDatabase database = game::LoadChatStoryDatabase(dir.path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains("line 0"));
        ASSERT_EQ(database.size(), 1u);
        ASSERT_EQ(database[0]->chatTimelines.size(), 1u);
        EXPECT_EQ(database[0]->chatTimelines[0].characterName, "Rani");
        EXPECT_EQ(database[0]->chatTimelines[0].speaker, game::SpeakerType::Opponent);
    }
}

TEST(ChatStoryDataTest, DialoguesTakeTheirOwnIndexAndABadFileLeavesItsPlaceEmpty) {
    TempDir dir;
    Write(dir.path() / "cast.json", kCast);
    const std::string line = R"({"speaker": "Player", "character": "bima", "english": "a", "indonesia": "b"})";
    // The highest index used is 2, so the list has three places. Place 1 stays null because
    // broken.json, the one file meant for it, cannot be parsed. first.json keeps place 2 and
    // taken.json is refused, which the log reports with the title of the holder.
    Write(dir.path() / "first.json", R"({"index": 2, "title": "Two", "lines": [)" + line + "]}");
    Write(dir.path() / "second.json", R"({"index": 0, "title": "Zero", "lines": [)" + line + "]}");
    Write(dir.path() / "taken.json", R"({"index": 2, "title": "Again", "lines": []})");
    Write(dir.path() / "broken.json", R"({"index": 1, "lines": [)");
    Write(dir.path() / "noindex.json", R"({"lines": []})");
    Write(dir.path() / "notes.txt", "not a dialogue");
    LogCapture log;
    game::ChatStoryDatabase database = game::LoadChatStoryDatabase(dir.path());
    ASSERT_EQ(database.size(), 3u);
    EXPECT_EQ(database[0]->title, "Zero");
    EXPECT_EQ(database[1], nullptr);
    EXPECT_EQ(database[2]->title, "Two");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "index 2 is taken by 'Two'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json' is not a JSON object"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'index' must be a whole number"));
}

TEST(ChatStoryDataTest, AMissingFolderGivesNoDialoguesAndSaysSo) {
    TempDir dir;
    LogCapture log;
    // The folder is never created inside the temporary one. Loading must return an empty list and
    // log an error, not throw.
    EXPECT_TRUE(game::LoadChatStoryDatabase(dir.path() / "nothing").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is missing"));
}

}  // namespace
}  // namespace engine::test
