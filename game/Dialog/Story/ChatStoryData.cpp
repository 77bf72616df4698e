/*
 * Turns a folder of JSON files into the list of story dialogues. LoadChatStoryDatabase reads the
 * cast first, because ParseLine copies the speaker's name and portrait out of it into the line it
 * builds. The other files then go through ReadJson and ParseLine one after another, and each
 * accepted dialogue lands in the slot its own index names. Helpers log an error where they find it
 * and pass it up as an empty optional or false, so the caller drops that record and goes on with
 * the next.
 */
#include "game/Dialog/Story/ChatStoryData.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/ui/Utf8.h"
#include "game/Dialog/Story/CharacterPortrait.h"
#include "game/Skin/SkinArt.h"

namespace game {

namespace {

using nlohmann::json;

// Bounds the resize in LoadChatStoryDatabase: the highest index accepted is 255, so a mistyped
// index cannot grow the list past 256 slots.
constexpr int kMaxDialogues = 256;  // far more than the story will ever hold
const char* const kCastFile = "cast.json";

struct CastMember {
    std::string name;
    engine::Sprite portrait;
};

// Parsing runs with exceptions off, so malformed text comes back as a discarded value and meets
// the same check as a root that is a list or a number. Callers may therefore look up keys on the
// result without testing its type again.
std::optional<json> ReadJson(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("Dialogue file '{}' could not be read", file.string());
        return std::nullopt;
    }
    json root = json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("Dialogue file '{}' is not a JSON object", file.string());
        return std::nullopt;
    }
    return root;
}

// A UTF-8 text field; logs what is wrong and gives nothing.
std::optional<std::string> TextField(const json& record, const char* key, const std::string& where) {
    // The key is tested first because operator[] on a const json must not be given a missing key.
    if (!record.contains(key) || !record[key].is_string()) {
        engine::Log::Error("{}: '{}' must be a text", where, key);
        return std::nullopt;
    }
    std::string text = record[key].get<std::string>();
    if (!engine::Utf8::IsValid(text)) {
        engine::Log::Error("{}: '{}' is not valid UTF-8", where, key);
        return std::nullopt;
    }
    return text;
}

// True means the look can still be used: the key was absent and out keeps its default, or it held
// a colour that parsed. On false out is untouched and the error is already logged.
bool ColourField(const json& record, const char* key, engine::Vec4& out, const std::string& where) {
    if (!record.contains(key)) return true;  // keeps the default
    if (record[key].is_string()) {
        if (auto c = ParseHexColour(record[key].get<std::string>())) {
            out = *c;
            return true;
        }
    }
    engine::Log::Error("{}: '{}' must be a colour like \"#a0522d\"", where, key);
    return false;
}

std::map<std::string, CastMember> LoadCast(const std::filesystem::path& file) {
    std::map<std::string, CastMember> cast;
    std::optional<json> root = ReadJson(file);
    if (!root) return cast;
    if (!root->contains("characters") || !(*root)["characters"].is_array()) {
        engine::Log::Error("Dialogue cast '{}': 'characters' must be a list", file.string());
        return cast;
    }
    int n = 0;
    for (const json& record : (*root)["characters"]) {
        // Counts from 0 and includes skipped records, so the number in the log is the position in
        // the file's list.
        std::string where = fmt::format("Dialogue cast '{}', character {}", file.string(), n++);
        if (!record.is_object()) {
            engine::Log::Error("{}: not an object; skipped", where);
            continue;
        }
        // Both fields are read before the test, so one run logs what is wrong with either. An
        // empty name passes, an empty id does not.
        auto id = TextField(record, "id", where);
        auto name = TextField(record, "name", where);
        if (!id || !name || id->empty()) {
            engine::Log::Error("{}: skipped", where);
            continue;
        }
        // The first stored record with an id keeps it. A record rejected further down is not
        // stored, so its id stays free for a later one.
        if (cast.count(*id)) {
            engine::Log::Error("{}: the id '{}' is taken already; skipped", where, *id);
            continue;
        }
        PortraitLook look;
        bool ok = true;
        if (record.contains("portrait")) {
            const json& p = record["portrait"];
            if (!p.is_object()) {
                engine::Log::Error("{}: 'portrait' must be an object", where);
                ok = false;
            } else {
                // The chain stops at the first bad colour, so only that one is logged. Absent
                // colours count as good and keep PortraitLook's defaults.
                ok = ColourField(p, "backdrop", look.backdrop, where) && ColourField(p, "skin", look.skin, where) &&
                     ColourField(p, "hair", look.hair, where) && ColourField(p, "shirt", look.shirt, where) &&
                     ColourField(p, "headwearColour", look.headwearColour, where);
                if (ok && p.contains("headwear")) {
                    if (p["headwear"].is_string() && IsKnownHeadwear(p["headwear"].get<std::string>())) {
                        look.headwear = p["headwear"].get<std::string>();
                    } else {
                        engine::Log::Error("{}: 'headwear' must be \"none\", \"band\" or \"cap\"", where);
                        ok = false;
                    }
                }
            }
        }
        if (!ok) {
            engine::Log::Error("{}: skipped", where);
            continue;
        }
        // Painting comes last, so rejected records cost no picture, and the id keeps the portrait
        // names within the cast apart.
        cast[*id] = CastMember{*name, PaintCharacterPortrait("Portrait_" + *id, look)};
    }
    return cast;
}

// Takes the enum's number or its name. A whole number becomes the enum value as it stands: 0 is
// Player, 1 is Opponent. Names must match in case, so "player" gives nothing.
std::optional<SpeakerType> ParseSpeaker(const json& value) {
    if (value.is_number_integer()) return static_cast<SpeakerType>(value.get<int>());
    if (value.is_string()) {
        if (value.get<std::string>() == "Player") return SpeakerType::Player;
        if (value.get<std::string>() == "Opponent") return SpeakerType::Opponent;
    }
    return std::nullopt;
}

std::optional<ChatMessage> ParseLine(const json& record, const std::map<std::string, CastMember>& cast,
                                     const std::string& where) {
    if (!record.is_object()) {
        engine::Log::Error("{}: not an object; skipped", where);
        return std::nullopt;
    }
    ChatMessage line;
    if (!record.contains("speaker") || !ParseSpeaker(record["speaker"])) {
        engine::Log::Error("{}: 'speaker' must be \"Player\" or \"Opponent\"; skipped", where);
        return std::nullopt;
    }
    line.speaker = *ParseSpeaker(record["speaker"]);
    auto character = TextField(record, "character", where);
    if (!character) {
        engine::Log::Error("{}: skipped", where);
        return std::nullopt;
    }
    auto member = cast.find(*character);
    // A cast that failed to load is empty, so every line that gets this far is then dropped here.
    if (member == cast.end()) {
        engine::Log::Error("{}: the character '{}' is not in the cast; skipped", where, *character);
        return std::nullopt;
    }
    // Copied out of the cast, which is local to LoadChatStoryDatabase and gone once loading ends.
    line.characterName = member->second.name;
    line.characterAvatar = member->second.portrait;
    auto english = TextField(record, "english", where);
    auto indonesia = TextField(record, "indonesia", where);
    if (!english || !indonesia) {
        engine::Log::Error("{}: skipped", where);
        return std::nullopt;
    }
    line.messageContent = LocalizedText{*english, *indonesia};
    return line;
}

}  // namespace

ChatStoryDatabase LoadChatStoryDatabase(const std::filesystem::path& directory) {
    ChatStoryDatabase database;
    std::error_code ec;
    // Given ec, is_directory answers false on a failure instead of throwing, so a path that cannot
    // be examined takes the same way out as a missing one.
    if (!std::filesystem::is_directory(directory, ec)) {
        engine::Log::Error("Dialogue folder '{}' is missing; no story dialogue can play", directory.string());
        return database;
    }
    std::map<std::string, CastMember> cast = LoadCast(directory / kCastFile);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.path().filename() != kCastFile) {
            files.push_back(entry.path());
        }
    }
    // The order also settles clashes: if a.json and b.json both ask for index 3, a.json is read
    // first and keeps it.
    std::sort(files.begin(), files.end());  // the log reads the same on every run
    for (const auto& file : files) {
        std::optional<json> root = ReadJson(file);
        if (!root) continue;
        const std::string where = fmt::format("Dialogue '{}'", file.filename().string());
        if (!root->contains("index") || !(*root)["index"].is_number_integer()) {
            engine::Log::Error("{}: 'index' must be a whole number; skipped", where);
            continue;
        }
        int index = (*root)["index"].get<int>();
        if (index < 0 || index >= kMaxDialogues) {
            engine::Log::Error("{}: 'index' {} is outside 0 .. {}; skipped", where, index, kMaxDialogues - 1);
            continue;
        }
        // The size test must come first, as the slot may lie past the end. A slot inside the list
        // can still be null, left by an earlier resize, and is then free.
        if (static_cast<size_t>(index) < database.size() && database[static_cast<size_t>(index)]) {
            engine::Log::Error("{}: index {} is taken by '{}' already; skipped", where, index,
                               database[static_cast<size_t>(index)]->title);
            continue;
        }
        if (!root->contains("lines") || !(*root)["lines"].is_array()) {
            engine::Log::Error("{}: 'lines' must be a list; skipped", where);
            continue;
        }
        auto story = std::make_shared<ChatStoryData>();
        // The title also names the holder of an index in the clash message above, so a file
        // without one goes by its file name.
        story->title = root->contains("title") && (*root)["title"].is_string()
                           ? (*root)["title"].get<std::string>()
                           : file.stem().string();
        int n = 0;
        for (const json& record : (*root)["lines"]) {
            if (auto line = ParseLine(record, cast, fmt::format("{}, line {}", where, n))) {
                story->chatTimelines.push_back(std::move(*line));
            }
            ++n;
        }
        // Only a warning: the empty dialogue still takes its index, so a non-null entry may have
        // nothing in chatTimelines.
        if (story->chatTimelines.empty()) engine::Log::Warning("{}: the dialogue has no lines", where);
        // Files come in name order, not index order, so the list grows only when needed. Index 4
        // on an empty list gives five slots with 0 to 3 null; a later index 2 fills its slot
        // without a resize.
        if (database.size() <= static_cast<size_t>(index)) database.resize(static_cast<size_t>(index) + 1);
        database[static_cast<size_t>(index)] = std::move(story);
    }
    return database;
}

}  // namespace game
