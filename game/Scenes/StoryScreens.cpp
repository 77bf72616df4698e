/*
 * Turns the story's JSON level list into the story screen of the main menu. BuildStoryLevelScreen
 * takes the allowed ranges from the menu content, lets StoryContent::Load check each entry against
 * them, and builds cards, chapter banners and the practice overlay from what is left. An entry
 * that fails its checks is logged and dropped, and a built-in level stands in when none remains,
 * so the building code can rely on at least one level and on gap-free indexes. The carousel and
 * the chapter slider point at each other, and the carousel also holds the cards, the title label
 * and the Play button. The screen and its overlay are both left hidden at the end.
 */
#include "game/Scenes/StoryScreens.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TextFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/Menu/LevelItemButton.h"
#include "game/Menu/LevelScrollSnap.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Menu/SimplePanelSlider.h"
#include "game/Scenes/KiteRig.h"
#include "game/Scenes/MenuScene.h"
#include "game/Scenes/MenuWidgets.h"

namespace game {

using engine::Button;
using engine::Image;
using engine::Label;
using engine::Object;
using engine::RectTransform;
using engine::Transform;
using engine::UiFactory;
using engine::Vec2;
using engine::Vec4;
using nlohmann::json;

using namespace menu_ui;

// ---------------------------------------------------------------------------
// Reading the levels

namespace {

// Reads one field of a record into `out`; false (with `problem` set) when it
// has the wrong type or lies outside [lo, hi]. An absent field keeps `out`.
bool ReadInt(const json& record, const char* key, int lo, int hi, int& out, std::string& problem) {
    auto it = record.find(key);
    if (it == record.end()) return true;
    // A number written with a fraction is refused too: 3.0 is a float to the JSON library, not an
    // integer.
    if (!it->is_number_integer()) {
        problem = fmt::format("\"{}\" is not a whole number", key);
        return false;
    }
    // Read in the wide type first, so that a value too big for an int fails the range check
    // instead of being cut down to one that seems valid.
    const long long value = it->get<long long>();
    if (value < lo || value > hi) {
        problem = fmt::format("\"{}\" is {}, outside {} to {}", key, value, lo, hi);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Same contract as ReadInt: an absent field keeps `out` and counts as success. Numbers are not
// converted, so 1 or 0 in place of true or false is a problem.
bool ReadBool(const json& record, const char* key, bool& out, std::string& problem) {
    auto it = record.find(key);
    if (it == record.end()) return true;
    if (!it->is_boolean()) {
        problem = fmt::format("\"{}\" is not true or false", key);
        return false;
    }
    out = it->get<bool>();
    return true;
}

// Same contract as ReadInt. An empty text is accepted and replaces the default in `out`.
bool ReadText(const json& record, const char* key, std::string& out, std::string& problem) {
    auto it = record.find(key);
    if (it == record.end()) return true;
    if (!it->is_string()) {
        problem = fmt::format("\"{}\" is not a text", key);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// A name in both languages: {"english": ..., "indonesia": ...}, or a plain
// text taken as English. A missing translation is noted in `notice` (the
// other language is shown instead); a wrong type is a problem.
bool ReadLocalized(const json& record, const char* key, LocalizedText& out, std::string& problem,
                   std::string& notice) {
    // An absent name keeps both languages of `out` and sets no notice, so the caller's default
    // shows through.
    auto it = record.find(key);
    if (it == record.end()) return true;
    if (it->is_string()) {
        out = {it->get<std::string>(), ""};
        notice = fmt::format("\"{}\" has no Indonesian text; English is shown in both languages", key);
        return true;
    }
    if (!it->is_object()) {
        problem = fmt::format("\"{}\" is neither a text nor an object with \"english\" and \"indonesia\"", key);
        return false;
    }
    // Filled on the side and moved to `out` at the end, so a wrong type in the second language
    // does not leave `out` half changed.
    LocalizedText text;
    // Pairs each JSON key with the member it fills; a language that is not in the object stays
    // empty and is dealt with below.
    for (auto [language, field] : {std::pair{"english", &text.english}, std::pair{"indonesia", &text.indonesia}}) {
        auto t = it->find(language);
        if (t == it->end()) continue;
        if (!t->is_string()) {
            problem = fmt::format("\"{}\" of \"{}\" is not a text", language, key);
            return false;
        }
        *field = t->get<std::string>();
    }
    // True when exactly one language is empty. An object with only "english" gets the notice that
    // the Indonesian text is missing; one with neither passes without a notice and leaves both
    // texts empty.
    if (text.english.empty() != text.indonesia.empty()) {
        notice = fmt::format("\"{}\" has no {} text; the other language is shown", key,
                             text.english.empty() ? "English" : "Indonesian");
    }
    out = std::move(text);
    return true;
}

// Also the upper limit for "dialogueIndex".
constexpr int kLargeCount = 1000;  // more kills or points than any level asks for

// Returns the checked record, or nothing with `problem` set. `notice` can be set as well when a
// later field fails, so it counts only when a record comes back.
std::optional<StoryLevelRecord> ReadLevel(const json& record, const StoryContent::Limits& limits,
                                          std::string& problem, std::string& notice) {
    if (!record.is_object()) {
        problem = "it is not an object";
        return std::nullopt;
    }
    StoryLevelRecord r;
    // The one required field. ReadInt treats an absent field as fine and keeps the default, so
    // without this check an entry with no index would quietly take the default one.
    if (!record.contains("index")) {
        problem = "it has no \"index\"";
        return std::nullopt;
    }
    // The mode of an entry that has no "modeGameplay"; it is turned into the enum once all fields
    // are read.
    std::string mode = "KiteFight";
    // The chain stops at the first field that fails, so `problem` describes that one. Both ends of
    // a range are allowed: indexes therefore use the count minus one (3 maps allow 0 to 2), while
    // "jumlahAI" and "bosAI" may reach their limit itself. With a count of 0 the range is 0 to -1,
    // and any value given is refused.
    const bool read =
        ReadInt(record, "index", 0, LevelScrollSnap::kLastPlayableLevel, r.index, problem) &&
        ReadLocalized(record, "judulLevel", r.judulLevel, problem, notice) &&
        ReadText(record, "modeGameplay", mode, problem) &&
        ReadInt(record, "mapIndex", 0, limits.maps - 1, r.mapIndex, problem) &&
        ReadInt(record, "timeIndex", 0, limits.times - 1, r.timeIndex, problem) &&
        ReadInt(record, "jumlahAI", 0, limits.maxAI, r.jumlahAI, problem) &&
        ReadInt(record, "levelAi", 0, limits.aiTemplates - 1, r.levelAi, problem) &&
        ReadInt(record, "bosAI", 0, limits.bosses, r.bosAI, problem) &&
        ReadBool(record, "aiAgresif", r.aiAgresif, problem) &&
        ReadInt(record, "targetKill", 0, kLargeCount, r.targetKill, problem) &&
        ReadInt(record, "targetTitik", 0, kLargeCount, r.targetTitik, problem) &&
        ReadBool(record, "isTutorial", r.isTutorial, problem) &&
        ReadBool(record, "useDialogue", r.useDialogue, problem) &&
        ReadInt(record, "dialogueIndex", 0, kLargeCount, r.dialogueIndex, problem);
    if (!read) return std::nullopt;
    // The names must match exactly, upper and lower case included.
    if (mode == "KiteFight") {
        r.modeGameplay = GameplayMode::KiteFight;
    } else if (mode == "AmbilTitik") {
        r.modeGameplay = GameplayMode::AmbilTitik;
    } else {
        problem = fmt::format("\"modeGameplay\" is \"{}\", neither \"KiteFight\" nor \"AmbilTitik\"", mode);
        return std::nullopt;
    }
    // A level the player could never finish is a broken level.
    if (r.isTutorial && !r.useDialogue) {
        problem = "a tutorial level needs its opening dialogue (the tutorial starts when it ends)";
        return std::nullopt;
    }
    // These rules judge the values after the defaults have been applied, so a field left out
    // counts with its default. Tutorials are exempt and may have no opponent and no kill target;
    // AmbilTitik levels are not checked here either.
    if (r.modeGameplay == GameplayMode::KiteFight && !r.isTutorial) {
        if (r.jumlahAI < 1 || !r.aiAgresif) {
            problem = "a kite fight needs at least one opponent and fighting strings";
            return std::nullopt;
        }
        // A kill target of 0 names the mission "Tutorial", in a boss duel too.
        if (r.targetKill < 1) {
            problem = "a kite fight needs a kill target of 1 or more";
            return std::nullopt;
        }
    }
    return r;
}

// Works like ReadLevel, but hands the name back separately in `name`, because DataLevel holds a
// single text and the screen needs both languages.
std::optional<StoryModeMenu::DataLevel> ReadPractice(const json& record, const StoryContent::Limits& limits,
                                                     LocalizedText& name, std::string& problem,
                                                     std::string& notice) {
    if (!record.is_object()) {
        problem = "it is not an object";
        return std::nullopt;
    }
    StoryModeMenu::DataLevel d;
    // The default name goes into both languages, so an entry without "namaLevel" keeps it and
    // raises no notice.
    name = {d.namaLevel, d.namaLevel};
    const bool read = ReadLocalized(record, "namaLevel", name, problem, notice) &&
                      ReadInt(record, "mapIndex", 0, limits.maps - 1, d.mapIndex, problem) &&
                      ReadInt(record, "timeIndex", 0, limits.times - 1, d.timeIndex, problem) &&
                      ReadInt(record, "jumlahAI", 0, limits.maxAI, d.jumlahAI, problem) &&
                      ReadBool(record, "aiAgresif", d.aiAgresif, problem);
    if (!read) return std::nullopt;
    d.namaLevel = name.english.empty() ? name.indonesia : name.english;  // the log's name
    return d;
}

}  // namespace

// This level does not pass through ReadLevel, so its values have to meet the rules there by hand.
// Fields not set here keep the defaults of StoryLevelRecord.
StoryLevelRecord StoryContent::FallbackLevel() {
    StoryLevelRecord r;
    r.index = 0;
    r.judulLevel = {"Free Flight", "Terbang Bebas"};
    r.jumlahAI = 3;
    r.targetKill = 3;
    return r;
}

// The result holds at least one level, and the level at position i has index i; the screen depends
// on both. `daftarLevel` and `practiceNames` have the same length and order.
StoryContent StoryContent::Load(const std::filesystem::path& file, const Limits& limits) {
    StoryContent c;
    // Used by the early exits, before any list has been filled, so the practice list is empty as
    // well. The lambda returns a copy of `c`.
    auto fallback = [&c] {
        c.levels = {FallbackLevel()};
        return c;
    };
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("Story: {} cannot be read; a single built-in level is offered", file.string());
        return fallback();
    }
    // The last argument turns exceptions off: broken text gives a discarded value, which the next
    // check catches.
    const json root = json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("Story: {} is not a JSON object; a single built-in level is offered", file.string());
        return fallback();
    }

    // The levels, by index; the row is the run of levels from index 0 without a gap.
    std::map<int, StoryLevelRecord> byIndex;
    // A missing or wrong "levels" list does not end the load: the practice list below is still
    // read, and the empty row gets the built-in level further down.
    auto levels = root.find("levels");
    if (levels == root.end() || !levels->is_array()) {
        engine::Log::Error("Story: {} has no \"levels\" list", file.string());
    } else {
        for (size_t i = 0; i < levels->size(); ++i) {
            std::string problem;
            std::string notice;
            std::optional<StoryLevelRecord> r = ReadLevel((*levels)[i], limits, problem, notice);
            if (!r) {
                engine::Log::Error("Story: level entry {} of {} is skipped: {}", i, file.string(), problem);
                continue;
            }
            if (!notice.empty()) engine::Log::Warning("Story: level entry {} of {}: {}", i, file.string(), notice);
            // emplace leaves an existing key alone, so of two entries with the same index the
            // first in the file wins.
            if (!byIndex.emplace(r->index, *r).second) {
                engine::Log::Error("Story: level entry {} of {} is skipped: index {} is already taken", i,
                                   file.string(), r->index);
            }
        }
    }
    // The map is sorted by index, so the order of the entries in the file does not matter.
    for (const auto& [index, record] : byIndex) {
        // The next index must equal the number of levels kept so far. With 0, 1, 3 and 4 in the
        // file, 0 and 1 are kept; at 3 the size is still 2, so 3 is left out, and 4 after it, each
        // logged as waiting for level 2.
        if (index != static_cast<int>(c.levels.size())) {
            engine::Log::Error("Story: level {} of {} is left out: level {} before it is missing", index,
                               file.string(), c.levels.size());
            continue;
        }
        c.levels.push_back(record);
    }
    if (c.levels.empty()) {
        engine::Log::Error("Story: {} holds no usable level; a single built-in level is offered", file.string());
        c.levels = {FallbackLevel()};
    }

    // The practice list is optional.
    if (auto list = root.find("daftarLevel"); list != root.end() && list->is_array()) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::string problem;
            std::string notice;
            LocalizedText name;
            if (auto d = ReadPractice((*list)[i], limits, name, problem, notice)) {
                if (!notice.empty()) {
                    engine::Log::Warning("Story: practice entry {} of {}: {}", i, file.string(), notice);
                }
                // Both lists grow together, and only for an accepted entry, so one position means
                // the same flight in both.
                c.daftarLevel.push_back(*d);
                c.practiceNames.push_back(name);
            } else {
                engine::Log::Error("Story: practice entry {} of {} is skipped: {}", i, file.string(), problem);
            }
        }
    } else if (list != root.end()) {
        // Reached only when the key exists with the wrong type; a file without "daftarLevel" is
        // normal and logs nothing.
        engine::Log::Error("Story: \"daftarLevel\" of {} is not a list; there is no practice list", file.string());
    }
    return c;
}

// ---------------------------------------------------------------------------
// The screen

namespace {

constexpr Vec2 kPanelSize{1640, 900};
constexpr Vec2 kCardSize{300, 360};
constexpr float kCardGap = 40.0f;
constexpr Vec2 kRowSize{1560, 390};
constexpr float kRowInset = 8.0f;  // the scroll view's viewport inset
constexpr Vec2 kPageSize{980, 100};
// MapColour wraps at 3, so that number has to follow the length of this table.
const Vec4 kMapColours[] = {{0.38f, 0.72f, 0.36f, 1}, {0.25f, 0.66f, 0.90f, 1}, {0.92f, 0.56f, 0.30f, 1}};
const Vec4 kComingSoonColour{0.30f, 0.36f, 0.55f, 1.0f};

// More maps than colours start over: map 4 gives 4 % 3 = 1, the second colour. A negative map, as
// the "Coming Soon" record has, gets its own colour instead of a negative position.
Vec4 MapColour(int map) {
    return map >= 0 ? kMapColours[static_cast<size_t>(map) % 3] : kComingSoonColour;
}

// An index outside the list gives `otherwise`, so a short or empty name list does no harm to the
// screen.
std::string NameOf(const std::vector<std::string>& names, int i, const std::string& otherwise) {
    return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : otherwise;
}

// What the level asks of the player, for the card's lower line.
std::string Goal(const StoryLevelRecord& r) {
    // The order matters: a tutorial is named as such even with a boss or a target, and a boss duel
    // hides its kill target.
    if (r.isTutorial) return "Learn to fly";
    if (r.bosAI > 0) return "Boss duel";
    if (r.modeGameplay == GameplayMode::AmbilTitik) {
        return r.targetTitik > 0 ? fmt::format("Reach {} points", r.targetTitik) : "Reach the points";
    }
    // A fight that gets here has passed the check in ReadLevel or is the built-in level, so its
    // target is 1 or more.
    return r.targetKill == 1 ? std::string("Cut 1 kite") : fmt::format("Cut {} kites", r.targetKill);
}

// A plain decoration: outline and shadow are off, and it is no raycast target, so it does not take
// the taps meant for the button under it. A caller that wants an outline sets it afterwards.
Image& Shape(Transform& parent, const char* name, Vec2 size, Vec2 at, Vec4 colour, float radius) {
    Image& i = UiFactory::CreatePanel(parent, name, size);
    Rect(i).Place({0.5f, 0.5f}, at, size);
    i.colour = colour;
    i.cornerRadius = radius;
    i.outlineWidth = 0.0f;
    i.shadowColour = {0, 0, 0, 0};
    i.raycastTarget = false;
    return i;
}

// The dark veil with a padlock over a locked card; taps go through to the card.
Object& LockOverlay(Transform& card) {
    Image& veil = UiFactory::CreatePanel(card, "LockLevel", kCardSize);
    Rect(veil).Stretch();
    veil.colour = {0.04f, 0.07f, 0.16f, 0.70f};
    veil.outlineWidth = 0.0f;
    veil.shadowColour = {0, 0, 0, 0};
    veil.raycastTarget = false;
    Transform& v = veil.transform();
    // The padlock stands where the level's number is; the title stays readable.
    Image& shackle = Shape(v, "Shackle", {62, 72}, {0, 112}, {0, 0, 0, 0}, 31.0f);
    // Shape has turned the outline off. The fill is transparent, so this outline is all that
    // shows, a ring. It reaches from 76 to 148 in height and the body from 26 to 106, so the body,
    // made after it, hides the ring's lower 30 units.
    shackle.outlineColour = {0.82f, 0.85f, 0.92f, 1.0f};
    shackle.outlineWidth = 10.0f;
    Shape(v, "Body", {100, 80}, {0, 66}, {0.82f, 0.85f, 0.92f, 1.0f}, 16.0f);
    Shape(v, "Keyhole", {16, 30}, {0, 66}, {0.25f, 0.29f, 0.42f, 1.0f}, 8.0f);
    return veil.object();
}

// Makes the button, copies the record into its LevelItemButton and adds the labels. `x` is the
// card's middle, counted from the row's left edge.
LevelItemButton& Card(Transform& row, LevelScrollSnap& carousel, const StoryLevelRecord& r, float x,
                      const MenuContent& content, bool comingSoon) {
    const Vec4 colour = comingSoon ? kComingSoonColour : MapColour(r.mapIndex);
    // The button gets no caption of its own, because the labels below take its place. Names and
    // shown numbers count from 1, so index 0 becomes "Level1".
    Button& button = MakeButton(row, "Level" + std::to_string(r.index + 1), "", kCardSize, {0, 0.5f}, {x, 0},
                                colour, 36);
    Transform& c = button.transform();
    auto& card = button.object().AddComponent<LevelItemButton>();
    card.index = r.index;
    card.scrollSnap = &carousel;
    // Both languages are kept next to the English text that the title label starts with.
    card.localizedTitle = r.judulLevel;
    card.judulLevel = r.judulLevel.english;
    card.modeGameplay = r.modeGameplay;
    card.mapIndex = r.mapIndex;
    card.timeIndex = r.timeIndex;
    card.jumlahAI = r.jumlahAI;
    card.levelAi = r.levelAi;
    card.bosAI = r.bosAI;
    card.aiAgresif = r.aiAgresif;
    card.targetKill = r.targetKill;
    card.targetTitik = r.targetTitik;
    card.isTutorial = r.isTutorial;
    card.useDialogue = r.useDialogue;
    card.dialogueIndex = r.dialogueIndex;

    Label& number = Text(c, "Number", comingSoon ? "?" : std::to_string(r.index + 1), 110, {260, 120},
                         {0.5f, 1}, {0, -85});
    number.fontStyle = engine::FontStyle::Bold;
    number.colour = kLightText;
    number.shadowColour = {0, 0, 0, 0.35f};
    number.shadowOffset = {4, -6};
    Label& title = Text(c, "Title", card.judulLevel, 34, {268, 96}, {0.5f, 0.5f}, {0, -18});
    title.fontStyle = engine::FontStyle::Bold;
    title.colour = kLightText;
    title.shadowColour = {0, 0, 0, 0.3f};
    card.textJudul = &title;
    Image& strip = Shape(c, "GoalStrip", {kCardSize.x - 36, 50}, {0, -100}, {0, 0, 0, 0.18f}, 25.0f);
    Label& goal = Text(strip.transform(), "Goal", comingSoon ? "On its way" : Goal(r), 28, {kCardSize.x - 50, 44},
                       {0.5f, 0.5f}, {0, 0});
    goal.fontStyle = engine::FontStyle::Bold;
    goal.colour = kLightText;
    // A "Coming Soon" card has map -1, so it gets a fixed line rather than a lookup.
    const std::string where =
        comingSoon ? "New skies ahead"
                   : NameOf(content.mapNames, r.mapIndex, "") + " - " + NameOf(content.times, r.timeIndex, "");
    Text(c, "Where", where, 24, {kCardSize.x - 30, 40}, {0.5f, 0}, {0, 36}).colour = {1, 1, 1, 0.9f};
    // Made last so that the veil lies over the number, title and goal. It is not hidden here; the
    // card receives it through `lockLevel`.
    card.lockLevel = &LockOverlay(c);
    return card;
}

// One chapter banner of the page strip.
RectTransform& Page(Transform& strip, int page, const std::string& heading, const std::string& detail,
                    Vec4 colour) {
    // The banners all sit at the same place in the strip, so only one should be active at a time.
    Image& banner = UiFactory::CreatePanel(strip, "Page" + std::to_string(page + 1), kPageSize);
    Rect(banner).Place({0.5f, 0.5f}, {0, 0}, kPageSize);
    // Darkens the map colour by 15 percent and keeps its alpha: a red of 0.38 becomes 0.323.
    banner.colour = colour * Vec4(0.85f, 0.85f, 0.85f, 1.0f);
    banner.raycastTarget = false;
    Transform& b = banner.transform();
    Label& h = Text(b, "Chapter", heading, 44, {kPageSize.x - 60, 56}, {0.5f, 0.5f}, {0, 16});
    h.fontStyle = engine::FontStyle::Bold;
    h.colour = kLightText;
    h.shadowColour = {0, 0, 0, 0.3f};
    Text(b, "Levels", detail, 28, {kPageSize.x - 60, 40}, {0.5f, 0.5f}, {0, -30}).colour = {1, 1, 1, 0.9f};
    return *banner.GetComponent<RectTransform>();
}

// The practice list: an overlay over the story screen with one button per
// free flight; `names` gets each flight's name label, renamed when it opens.
Object& PracticeOverlay(Transform& p, const StoryContent& story, const MenuScreenContext& context,
                        std::vector<engine::Ref<Label>>& names) {
    Image& veil = UiFactory::CreatePanel(p, "StoryPractice", kPanelSize);
    Rect(veil).Stretch();
    veil.colour = {0.02f, 0.04f, 0.10f, 0.75f};
    veil.outlineWidth = 0.0f;
    const Vec2 size{1240, 820};  // room for the longest map and time of day, and for Close under the rows
    Image& box = UiFactory::CreatePanel(veil.transform(), "PracticeBox", size);
    Rect(box).Place({0.5f, 0.5f}, {0, 0}, size);
    box.colour.w = 1.0f;  // the story screen under it must not show through
    Transform& b = box.transform();
    auto& list = box.object().AddComponent<StoryModeMenu>();
    // The buttons below pass a position in this list, so it must keep the order of
    // story.daftarLevel.
    list.daftarLevel = story.daftarLevel;
    list.loadingScreenPanel = &context.loadingPanel;

    Text(b, "Title", "Practice Flights", 64, {size.x - 100, 90}, {0.5f, 1}, {0, -75}).fontStyle =
        engine::FontStyle::Bold;
    Text(b, "Hint", "Free flights over the story maps. Pick a sky and go!", 32, {size.x - 120, 50}, {0.5f, 1},
         {0, -140})
        .colour = kMutedText;
    const Vec2 cell{560, 130};
    // Only six flights fit: the third row is centred at -555 and ends at -620, while Close begins
    // 125 above the bottom of the 820 high box, at -695.
    for (size_t i = 0; i < story.daftarLevel.size() && i < 6; ++i) {
        const StoryModeMenu::DataLevel& d = story.daftarLevel[i];
        const float x = (i % 2 == 0) ? -300.0f : 300.0f;
        // The whole-number division gives the row before the cast: flight 3 is in row 1, at y =
        // -405 in the right column.
        const float y = -255.0f - 150.0f * static_cast<float>(i / 2);
        Button& flight = MakeButton(b, "ButtonPractice" + std::to_string(i + 1), "", cell, {0.5f, 1}, {x, y},
                                    MapColour(d.mapIndex), 36);
        Transform& f = flight.transform();
        Label& name = Text(f, "Name", LevelItemButton::InStoredLanguage(story.practiceNames[i]), 40,
                           {cell.x - 40, 56}, {0.5f, 0.5f}, {0, 22});
        // Added in the order of practiceNames, so the Practice button's listener can match label
        // and name by position.
        names.push_back(&name);
        name.fontStyle = engine::FontStyle::Bold;
        name.colour = kLightText;
        name.shadowColour = {0, 0, 0, 0.3f};
        const std::string about = fmt::format("{} - {} - {} {} - {}", NameOf(context.content.mapNames, d.mapIndex, ""),
                                              NameOf(context.content.times, d.timeIndex, ""), d.jumlahAI,
                                              d.jumlahAI == 1 ? "kite" : "kites", d.aiAgresif ? "Fight" : "Free play");
        Text(f, "About", about, 24, {cell.x - 30, 40}, {0.5f, 0.5f}, {0, -30}).colour = {1, 1, 1, 0.92f};
        Bind(flight, list, "StoryModeMenu.MainkanLevel", static_cast<int>(i));
    }
    if (story.daftarLevel.size() > 6) {
        engine::Log::Warning("Story: the practice list shows its first 6 flights of {}", story.daftarLevel.size());
    }
    Button& close = MakeButton(b, "ButtonClose", "Close", {300, 100}, {0.5f, 0}, {0, 75}, kSky, 42);
    // The listener holds a Ref and tests it on each click, so it does nothing once the overlay is
    // gone.
    engine::Ref<Object> veilRef = &veil.object();
    close.onClick.AddListener([veilRef] {
        if (Object* v = veilRef.Get()) v->SetActive(false);
    });
    veil.object().SetActive(false);
    return veil.object();
}

}  // namespace

void BuildStoryLevelScreen(const MenuScreenContext& context) {
    // The action names handed to Bind further down, here and in PracticeOverlay, belong to these
    // classes, so they are registered before anything is bound.
    LevelScrollSnap::RegisterActions();
    LevelItemButton::RegisterActions();
    StoryModeMenu::RegisterActions();

    // These are counts, not highest indexes; the readers subtract one where they need to. `bosses`
    // is not set here and keeps the default of Limits.
    StoryContent::Limits limits;
    limits.maps = static_cast<int>(context.content.mapNames.size());
    limits.times = static_cast<int>(context.content.times.size());
    limits.aiTemplates = static_cast<int>(AILevels().size());
    limits.maxAI = SimpleMapMenu::kMaxAICount;
    const StoryContent story = StoryContent::Load(context.contentDir / "story" / "levels.json", limits);

    Image& panel = UiFactory::CreatePanel(context.container, Menu::kStoryPanel, kPanelSize);
    Rect(panel).Place({0.5f, 0.5f}, {0, -30}, kPanelSize);
    Transform& p = panel.transform();
    Text(p, "Title", "Story", 72, {1200, 100}, {0.5f, 1}, {0, -72}).fontStyle = engine::FontStyle::Bold;

    // The row of cards: centred card i sits at scroll position i / (n - 1).
    engine::ScrollRect& scroll = UiFactory::CreateScrollView(p, "LevelScroll", kRowSize, true, false);
    Rect(scroll).Place({0.5f, 0.5f}, {0, -82}, kRowSize);
    scroll.GetComponent<Image>()->colour = {0.05f, 0.08f, 0.20f, 0.45f};
    scroll.inertia = false;
    RectTransform& row = *scroll.content.Get();
    // Indexes run from 0 without a gap and ReadInt stops them at kLastPlayableLevel, so this size
    // means that all playable levels are present. A shorter story gets no "Coming Soon" card.
    const bool full = static_cast<int>(story.levels.size()) == LevelScrollSnap::kLastPlayableLevel + 1;
    // Load gives at least one level, so `cards - 1` below cannot wrap around in the unsigned type.
    const size_t cards = story.levels.size() + (full ? 1 : 0);  // a full story ends with "Coming Soon"
    const float viewWidth = kRowSize.x - 2 * kRowInset;
    // The padding lets the first and last card reach the middle of the view: (1544 - 300) / 2 =
    // 622, which puts the first card's centre at 772, half of 1544. Four cards make the row 2564
    // wide and leave 1020 to scroll, three steps of 340, so the cards sit at 0, 1/3, 2/3 and 1.
    // Changing the inset, gap or card size in only one of these formulas breaks that spacing.
    const float pad = (viewWidth - kCardSize.x) / 2;
    row.SetSizeDelta({2 * pad + static_cast<float>(cards) * kCardSize.x + static_cast<float>(cards - 1) * kCardGap,
                      kRowSize.y - 2 * kRowInset});
    auto& carousel = scroll.object().AddComponent<LevelScrollSnap>();
    carousel.scrollRect = &scroll;
    carousel.jumlahItemPerPanel = 4;  // a chapter: the four levels of one map
    carousel.loadingScreen = &context.loadingPanel;
    for (size_t i = 0; i < cards; ++i) {
        const bool comingSoon = i >= story.levels.size();
        StoryLevelRecord r;
        if (comingSoon) {
            // Follows on from the last real level, so the index still equals the card's place in
            // the row.
            r.index = static_cast<int>(i);
            r.judulLevel = {"Coming Soon", "Segera Hadir"};
            r.mapIndex = -1;
        } else {
            r = story.levels[i];
        }
        // The centre of card i, one card and one gap further each time: 772, 1112, 1452 and so on.
        const float x = pad + kCardSize.x / 2 + static_cast<float>(i) * (kCardSize.x + kCardGap);
        LevelItemButton& card = Card(row.transform(), carousel, r, x, context.content, comingSoon);
        card.transform().SetLocalScale({carousel.normalScale, carousel.normalScale, 1.0f});
        // Added in row order, so the position in `levelItems` equals the card's `index`.
        carousel.levelItems.push_back(&card);
    }

    // The level's name above the row.
    Label& levelTitle = Text(p, "LevelTitle", "", 50, {1400, 64}, {0.5f, 1}, {0, -290});
    levelTitle.fontStyle = engine::FontStyle::Bold;
    levelTitle.colour = kGold;
    levelTitle.shadowColour = {0, 0, 0, 0.35f};
    // The label is created empty; the carousel gets it to show the level's name.
    carousel.textJudulLevel = &levelTitle;

    // Chapter pages, one per four cards, with their arrows.
    RectTransform& strip = UiFactory::CreateRect(p, "Chapters", kPageSize);
    strip.Place({0.5f, 1}, {0, -182}, kPageSize);
    // Cuts a banner off at the edge of the strip, so that one moved sideways is not drawn over the
    // arrows.
    strip.object().AddComponent<engine::RectMask>();
    auto& slider = strip.object().AddComponent<SimplePanelSlider>();
    const int perPage = carousel.jumlahItemPerPanel;
    // Rounds up, so a last page that is not full still counts: 9 cards give (9 + 3) / 4 = 3 pages.
    const int pages = (static_cast<int>(cards) + perPage - 1) / perPage;
    for (int page = 0; page < pages; ++page) {
        const int first = page * perPage;
        // Capped by the real levels, so the "Coming Soon" card is not counted: with 6 levels the
        // second page has first 4 and last 5 and reads "Levels 5 to 6".
        const int last = std::min(first + perPage, static_cast<int>(story.levels.size())) - 1;
        std::string heading;
        std::string detail;
        Vec4 colour = kComingSoonColour;
        // Happens when the level count of a full story is a multiple of the page size: the "Coming
        // Soon" card then has a page to itself, and there is no level at `first` to read.
        if (first >= static_cast<int>(story.levels.size())) {
            heading = "More chapters";
            detail = "New levels are on their way";
        } else {
            // The first level on the page gives the whole chapter its name and colour.
            const int map = story.levels[static_cast<size_t>(first)].mapIndex;
            heading = fmt::format("Chapter {}: {}", page + 1, NameOf(context.content.mapNames, map, "The Sky"));
            detail = first == last ? fmt::format("Level {}", first + 1)
                                   : fmt::format("Levels {} to {}", first + 1, last + 1);
            colour = MapColour(map);
        }
        RectTransform& banner = Page(strip.transform(), page, heading, detail, colour);
        banner.object().SetActive(page == 0);
        // Added in page order, with the first banner the only active one.
        slider.semuaPanel.push_back(&banner);
    }
    Button& prev = MakeButton(p, "ButtonPrev", "<", {110, 96}, {0.5f, 1}, {-kPageSize.x / 2 - 80, -182}, kSky, 60);
    Button& next = MakeButton(p, "ButtonNext", ">", {110, 96}, {0.5f, 1}, {kPageSize.x / 2 + 80, -182}, kSky, 60);
    // With rich text on, the "<" caption could be taken for the start of a tag.
    for (Button* arrow : {&prev, &next}) arrow->GetComponentInChildren<Label>()->richText = false;
    slider.btnPrev = &prev;
    slider.btnNext = &next;
    // Slider and carousel each need the other, so both links are set once the banners and arrows
    // exist.
    slider.scrollSnapScript = &carousel;
    carousel.panelSlider = &slider;

    // Play, Back and the practice list.
    Button& play = MakeButton(p, "ButtonPlay", "Play", {480, 130}, {0.5f, 0}, {0, 95}, kGold, 60);
    Bind(play, carousel, "LevelScrollSnap.PlayStory");
    carousel.playButton = &play;
    carousel.textButtonPlay = play.GetComponentInChildren<Label>();
    Button& back = MakeButton(p, "ButtonBack", "Back", {300, 110}, {0.5f, 0}, {-480, 95}, kSky, 42);
    BindBackToMainMenu(back, context);
    std::vector<engine::Ref<Label>> flightNames;
    Object& practice = PracticeOverlay(p, story, context, flightNames);
    Button& practiceButton =
        MakeButton(p, "ButtonPractice", "Practice", {300, 110}, {0.5f, 0}, {480, 95}, kPlum, 42);
    practiceButton.GetComponentInChildren<Label>()->colour = kLightText;
    engine::Ref<Object> practiceRef = &practice;
    // The language may have changed in the settings since the menu was built.
    practiceButton.onClick.AddListener([practiceRef, flightNames, names = story.practiceNames] {
        // The lambda owns copies of both lists, because the originals end with this function.
        // There can be fewer labels than names, since the overlay stops at six flights, so both
        // lengths are tested.
        for (size_t i = 0; i < flightNames.size() && i < names.size(); ++i) {
            if (Label* label = flightNames[i].Get()) label->text = LevelItemButton::InStoredLanguage(names[i]);
        }
        if (Object* o = practiceRef.Get()) o->SetActive(true);
    });
    // With no practice flights the button is hidden, and the empty overlay cannot be opened from
    // here.
    practiceButton.object().SetActive(!story.daftarLevel.empty());
    // The overlay draws over everything else of the screen.
    practice.transform().SetAsLastSibling();

    panel.object().SetActive(false);
}

}  // namespace game
