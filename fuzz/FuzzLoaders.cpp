/*
 * Turns raw fuzz bytes into files the game reads, then runs the game's own code over them and
 * reports the outcome as a string, where empty means no problem. There are two paths. For content,
 * a list of relative file names is offered, and the chosen one is overwritten in a content folder
 * and handed to the loader that reads it. For saves, the input is first shaped around a save the
 * game wrote itself, then opened, changed, saved and reopened through the preference store. The
 * store is opened and closed through static calls, so each use closes it before the next one opens
 * it.
 */
#include "fuzz/FuzzLoaders.h"

#include "engine/core/World.h"
#include "engine/media/AudioClip.h"
#include "engine/store/PreferenceStore.h"
#include "game/Dialog/Story/ChatStoryData.h"
#include "game/Dialog/TutorialSequence.h"
#include "game/Economy/RedeemSystem.h"
#include "game/Scenes/GachaScreen.h"
#include "game/Scenes/KiteTuningData.h"
#include "game/Scenes/MatchRules.h"
#include "game/Scenes/MenuScene.h"
#include "game/Scenes/SkinScreens.h"
#include "game/Scenes/StoryScreens.h"
#include "game/Skin/SkinCatalogue.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A save the game wrote itself, made once.
const std::string& GoodSave() {
    // Built on the first call and kept for the life of the process. The process id in the folder
    // name keeps fuzzers running side by side out of each other's folder. The store must be closed
    // before the file is read back, and this must run while no other store is open, since it opens
    // and closes one itself.
    static const std::string bytes = [] {
        std::error_code ec;
        const fs::path dir = fs::temp_directory_path(ec) / fmt::format("layangan-fuzz-seed-{}", ::getpid());
        fs::remove_all(dir, ec);
        fs::create_directories(dir, ec);
        const fs::path file = dir / engine::PreferenceStore::kFileName;
        {
            engine::PreferenceStore& store = engine::PreferenceStore::Open(file);
            store.SetInt("PlayerCoins", 4321);
            store.SetInt("level", 3);
            store.SetString("UnlockedSkins", "Classic03,b04,e04");
            store.SetFloat("Volume", 0.5f);
            store.Save();
            engine::PreferenceStore::Close();
        }
        std::string out = ReadBytes(file);
        fs::remove_all(dir, ec);
        return out;
    }();
    return bytes;
}

// The menu scene built on the content: the loaders that only its screens call.
std::string BuildMenu(const fs::path& contentDir) {
    engine::World world;
    world.RegisterScene(0, "MainMenu", [&](engine::Scene& s) { game::BuildMainMenuScene(s, contentDir); });
    world.LoadScene(0);
    world.Step(0.0);
    // A zero-length step comes first, then one ordinary frame of 1/120 s, so the screens are run
    // as well as built.
    world.Step(1.0 / 120.0);
    return world.activeScene().buildIndex() == 0 ? "" : "the menu scene did not load";
}

}  // namespace

std::vector<std::string> FuzzedContentFiles(const fs::path& contentDir) {
    std::vector<std::string> files = {
        "menu/menu.json",      "maps/maps.json",       "skins/layangan.json",    "skins/benang.json",
        "skins/ekor.json",     "skins/skinscreens.json", "gacha/gacha.json",     "story/levels.json",
        "tuning/kites.json",   "match/quotes.json",    "redeem/codes.json",      "tutorial/tutorial.json",
        "dialogues/cast.json", "settings/tips.json",   "settings/event.json",    "settings/ads.json",
        "sounds/string_snap.wav",
    };
    // Only the first dialogue by name joins the list, because the loader for it reads the whole
    // folder anyway. Directory order is unspecified, so the names are sorted to make the same file
    // come first on each machine. It goes last, so the fixed names keep their positions, which
    // callers use to pick a file. A missing folder just leaves it out.
    std::vector<std::string> dialogues;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(contentDir / "dialogues", ec)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".json" && name != "cast.json") dialogues.push_back("dialogues/" + name);
    }
    std::sort(dialogues.begin(), dialogues.end());
    if (!dialogues.empty()) files.push_back(dialogues.front());
    return files;
}

// Both the split of the list between fuzz targets and the choice of loader in CheckContentFile
// rest on this prefix.
bool BuildsTheMenu(const std::string& file) { return file.starts_with("settings/"); }

std::string SaveFromInput(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string good = GoodSave();
    // The first byte picks the shape: 0 is the raw input, 1 a patched good save, 2 a truncated one
    // with a new tail.
    switch (data[0] % 3) {
        case 0:
            return std::string(rest);
        case 1: {
            // A few bytes of the good save overwritten, where the next two bytes say.
            if (rest.size() < 2 || good.empty()) return good;
            // The two bytes form a little-endian offset, wrapped into the save. Bytes 5 and 1 give
            // 261, which in a save of 200 bytes lands at 61. The casts to uint8_t stop a byte of
            // 0x80 or more from being sign-extended.
            const size_t at = (static_cast<uint8_t>(rest[0]) | static_cast<size_t>(static_cast<uint8_t>(rest[1])) << 8) %
                              good.size();
            // Clipped at the end of the save, so patching never changes its length.
            const std::string_view patch = rest.substr(2, std::min<size_t>(rest.size() - 2, good.size() - at));
            std::copy(patch.begin(), patch.end(), good.begin() + static_cast<std::ptrdiff_t>(at));
            return good;
        }
        default: {
            // The good save cut short, then whatever follows.
            if (rest.size() < 2) return good;
            // The + 1 lets keep reach the full length, so the save can also stay whole with bytes
            // added after it. With 100 bytes, a value of 100 keeps all of them and 101 wraps to 0,
            // keeping none.
            const size_t keep = (static_cast<uint8_t>(rest[0]) | static_cast<size_t>(static_cast<uint8_t>(rest[1])) << 8) %
                                (good.size() + 1);
            return good.substr(0, keep) + std::string(rest.substr(2));
        }
    }
}

// dataDir is wiped on every call, so it must hold nothing worth keeping; in return, any damaged
// copy found later comes from this input. The bytes may be a valid save or garbage: either way the
// store must open on disk, accept new values and give them back.
std::string CheckSave(std::string_view bytes, const fs::path& dataDir) {
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    fs::create_directories(dataDir, ec);
    const fs::path file = dataDir / engine::PreferenceStore::kFileName;
    WriteBytes(file, bytes);

    engine::PreferenceStore& store = engine::PreferenceStore::Open(file);
    const bool persistent = store.IsPersistent();
    (void)store.GetInt("PlayerCoins");
    (void)store.GetString("UnlockedSkins");
    store.SetInt("PlayerCoins", 77);
    store.SetString("SelectedSkin", "Classic03");
    const bool saved = store.Save();
    engine::PreferenceStore::Close();

    std::vector<fs::path> copies;
    for (const fs::directory_entry& e : fs::directory_iterator(dataDir, ec)) {
        const std::string name = e.path().filename().string();
        // Companion files ending in -wal or -shm are not copies of the save itself and would upset
        // the count.
        if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            copies.push_back(e.path());
        }
    }
    // No copy at all is fine, as when the store accepts the bytes. If there is one, it must match
    // the input byte for byte, so that a player's damaged save is kept as it was.
    if (copies.size() > 1) return fmt::format("{} damaged copies were made of one save", copies.size());
    if (copies.size() == 1 && ReadBytes(copies[0]) != bytes) return "the damaged save was changed when set aside";
    if (!persistent) return "the save folder is writable, yet the store fell back to memory";
    if (!saved) return "a save to the fresh or kept file failed";

    // Opening the file a second time shows that the values reached the disk and were not just held
    // by the first store.
    engine::PreferenceStore& again = engine::PreferenceStore::Open(file);
    const bool readsBack = again.IsPersistent() && again.GetInt("PlayerCoins") == 77 &&
                           again.GetString("SelectedSkin") == "Classic03";
    engine::PreferenceStore::Close();
    if (!readsBack) return "what was saved did not read back";
    return {};
}

// Leaves the input in contentDir, so the caller must pass a scratch copy and put the original back
// before the next input. Some loaders read the file just written, while the skin parsers take the
// bytes directly. A loader may reject bad content in its own way, but a std::exception leaving it
// counts as a problem.
std::string CheckContentFile(const fs::path& contentDir, const std::string& file, std::string_view bytes) {
    WriteBytes(contentDir / file, bytes);
    try {
        const fs::path path = contentDir / file;
        if (file == "menu/menu.json" || file == "maps/maps.json") {
            (void)game::MenuContent::Load(contentDir);
        } else if (file == "skins/layangan.json") {
            (void)game::SkinCatalogue::ParseLayangan(std::string(bytes), file, contentDir);
        } else if (file == "skins/benang.json") {
            (void)game::SkinCatalogue::ParseBenang(std::string(bytes), file);
        } else if (file == "skins/ekor.json") {
            (void)game::SkinCatalogue::ParseEkor(std::string(bytes), file);
        } else if (file == "skins/skinscreens.json") {
            (void)game::SkinScreenLook::Load(contentDir);
        } else if (file == "gacha/gacha.json") {
            (void)game::GachaContent::Load(contentDir);
        } else if (file == "story/levels.json") {
            (void)game::StoryContent::Load(path, game::StoryContent::Limits{});
        } else if (file == "tuning/kites.json") {
            (void)game::KiteTuningData::Load(path);
        } else if (file == "match/quotes.json") {
            (void)game::MatchQuotes::Load(path);
        } else if (file == "redeem/codes.json") {
            (void)game::RedeemCodes::Load(path);
        } else if (file == "tutorial/tutorial.json") {
            (void)game::TutorialSequence::Load(path);
        } else if (file.starts_with("dialogues/")) {
            (void)game::LoadChatStoryDatabase(contentDir / "dialogues");
        } else if (BuildsTheMenu(file)) {
            return BuildMenu(contentDir);
        } else if (file.starts_with("sounds/")) {
            (void)engine::AudioClip::Load(path);
        } else {
            // Reached when a name is added to FuzzedContentFiles without a branch here, so the gap
            // shows up as a failure on the first input that picks it.
            return "no loader is known for " + file;
        }
    } catch (const std::exception& e) {
        return fmt::format("loading {} threw: {}", file, e.what());
    }
    return {};
}

}  // namespace fuzz
