// The game started on damaged files: every content file missing, cut short,
// garbled or holding values of the wrong kind; a save file cut short or
// garbage; a data folder that cannot be written. Each case runs the real
// menu and match scenes in a child process (one crash fails one case, and
// each case starts with fresh caches) and must say in the log which file it
// could not use, keep running on its fallback, and leave a save it could
// not read where the player can still find it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/media/Input.h"
#include "engine/services/AppControl.h"
#include "engine/store/PreferenceStore.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/soak/SoakPlayer.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(LAYANGAN_SOURCE_DIR) / "content";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Garbage(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    unsigned x = seed * 2654435761u + 7u;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return bytes;
}

// Every number, text and flag of a JSON document turned into another kind.
nlohmann::json Mistyped(const nlohmann::json& j) {
    if (j.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = Mistyped(it.value());
        return out;
    }
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : j) out.push_back(Mistyped(e));
        return out;
    }
    if (j.is_string()) return -12345;
    if (j.is_number()) return "not a number";
    if (j.is_boolean()) return "yes";
    return nlohmann::json::object();
}

// What a session of the game wrote to the log, and how it ended.
struct Session {
    bool exited = false;  // ran to its end and left with status 0
    int status = 0;
    std::vector<LogLine> lines;

    bool Mentions(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level != LogLevel::Info && l.text.find(fragment) != std::string::npos;
        });
    }
    std::string Log() const {
        std::string out;
        for (const LogLine& l : lines) {
            out += (l.level == LogLevel::Error ? "[error] " : l.level == LogLevel::Warning ? "[warn] " : "[info] ") +
                   l.text + "\n";
        }
        return out;
    }
};

// The game's own start in a child process: the save opened in `data`, the
// menu played at random for a while, a match, and the menu again.
void PlayInChild(const fs::path& content, const fs::path& data) {
    PreferenceStore::Open(data / PreferenceStore::kFileName);
    AppControl::Reset();
    Input::Get().Reset();
    game::SimpleMapMenu::ResetConfiguration();
    {
        World world;
        game::RegisterGameScenes(world, content);
        SoakPlayer player(3);
        auto play = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                player.BeforeFrame(world);
                world.Step(1.0 / 120.0);
            }
        };
        world.LoadScene(0);
        world.Step(0.0);
        play(120);
        game::SimpleMapMenu::SelectedMapIndex = 1;
        world.LoadScene(1);
        play(240);
        world.LoadScene(0);
        play(60);
    }
    Input::Get().Reset();
    PreferenceStore::Instance().Save();
    PreferenceStore::Close();
}

Session RunGame(const fs::path& content, const fs::path& data) {
    Session s;
    int fds[2];
    if (pipe(fds) != 0) return s;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Log::SetStderrEnabled(false);
        std::vector<LogLine> lines;
        const int sink = Log::AddSink([&](const LogLine& l) { lines.push_back(l); });
        // An escaping exception is a crash of the game: it must end this
        // child, never unwind into the test framework's copy of the test.
        int status = 0;
        try {
            PlayInChild(content, data);
        } catch (const std::exception& e) {
            lines.push_back({LogLevel::Error, std::string("uncaught exception: ") + e.what()});
            status = 3;
        } catch (...) {
            lines.push_back({LogLevel::Error, "uncaught exception of an unknown type"});
            status = 3;
        }
        Log::RemoveSink(sink);
        std::string out;
        for (const LogLine& l : lines) {
            std::string text = l.text;
            std::replace(text.begin(), text.end(), '\n', ' ');
            out += std::to_string(static_cast<int>(l.level)) + text + "\n";
        }
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(status);
    }
    close(fds[1]);
    std::string all;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof(buffer))) > 0;) all.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(pid, &s.status, 0);
    s.exited = WIFEXITED(s.status) && WEXITSTATUS(s.status) == 0;
    size_t start = 0;
    for (size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
        if (end == start) continue;
        const int level = all[start] - '0';
        s.lines.push_back({static_cast<LogLevel>(std::clamp(level, 0, 2)), all.substr(start + 1, end - start - 1)});
    }
    return s;
}

std::vector<fs::path> ContentFiles() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kContent)) {
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), kContent));
    }
    std::sort(files.begin(), files.end());
    return files;
}

class DamagedFilesTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(data()); }
    fs::path content() const { return dir.path() / "content"; }
    fs::path data() const { return dir.path() / "data"; }
    fs::path save() const { return data() / PreferenceStore::kFileName; }

    TempDir dir;
};

// ---------------------------------------------------------------------------
// Content: one test per shipped file, so that the cases run side by side.

class DamagedContentTest : public DamagedFilesTest, public ::testing::WithParamInterface<fs::path> {};

TEST_P(DamagedContentTest, EveryDamageIsNamedInTheLogAndTheGamePlaysOn) {
    struct Damage {
        const char* name;
        bool jsonOnly;
        // Empty: the file is removed.
        std::function<std::string(const std::string& original)> bytes;
        bool remove = false;
    };
    const Damage damages[] = {
        {"missing", false, nullptr, true},
        {"cut in half", false, [](const std::string& o) { return o.substr(0, o.size() / 2); }},
        {"garbage", false, [](const std::string& o) { return Garbage(std::max<size_t>(o.size(), 64), 5); }},
        {"every value of the wrong kind", true,
         [](const std::string& o) {
             nlohmann::json j = nlohmann::json::parse(o, nullptr, false);
             return j.is_discarded() ? std::string("{") : Mistyped(j).dump(2);
         }},
    };
    const fs::path& file = GetParam();
    const bool json = file.extension() == ".json";
    // The dialogues are found by looking through their folder, so a missing
    // one leaves no trace until its story level asks for it (and then the
    // match starts without it, saying so).
    const bool foundByLooking = file.parent_path() == "dialogues" && file.filename() != "cast.json";
    for (const Damage& d : damages) {
        if (d.jsonOnly && !json) continue;
        SCOPED_TRACE(testing::Message() << file.string() << ", " << d.name);
        fs::remove_all(content());
        fs::copy(kContent, content(), fs::copy_options::recursive);
        fs::remove_all(data());
        fs::create_directories(data());
        const fs::path target = content() / file;
        if (d.remove) {
            fs::remove(target);
        } else {
            WriteBytes(target, d.bytes(ReadBytes(target)));
        }
        const Session s = RunGame(content(), data());
        EXPECT_TRUE(s.exited) << "the game stopped, status " << s.status << "\n" << s.Log();
        if (d.remove && foundByLooking) continue;
        EXPECT_TRUE(s.Mentions(file.filename().string()))
            << "no warning or error names " << file.filename() << "\n" << s.Log();
    }
}

std::string TestName(const testing::TestParamInfo<fs::path>& info) {
    std::string name;
    for (char c : info.param.string()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, DamagedContentTest, ::testing::ValuesIn(ContentFiles()), TestName);

TEST_F(DamagedFilesTest, TheShippedContentLoadsWithoutAWarning) {
    const Session s = RunGame(kContent, data());
    EXPECT_TRUE(s.exited) << s.status;
    for (const LogLine& l : s.lines) {
        EXPECT_EQ(l.level, LogLevel::Info) << l.text;
    }
}

// ---------------------------------------------------------------------------
// The save.

// A save the game wrote itself, holding coins and a story level.
std::string GoodSave(const fs::path& file) {
    PreferenceStore& store = PreferenceStore::Open(file);
    store.SetInt("PlayerCoins", 4321);
    store.SetInt("level", 3);
    store.SetString("UnlockedSkins", "Classic03,b04,e04");
    store.Save();
    PreferenceStore::Close();
    return ReadBytes(file);
}

TEST_F(DamagedFilesTest, ADamagedSaveIsSetAsideUntouchedAndTheGameStartsAfresh) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& good)> bytes;
        bool nothingToKeep = false;  // an empty file: a fresh save takes its place
    };
    const Case cases[] = {
        {"cut to its first page", [](const std::string& g) { return g.substr(0, std::min<size_t>(g.size(), 4096) - 1); }},
        {"cut to a few bytes", [](const std::string& g) { return g.substr(0, 40); }},
        {"empty", [](const std::string&) { return std::string(); }, true},
        {"garbage", [](const std::string&) { return Garbage(12288, 9); }},
        {"a text file", [](const std::string&) { return std::string("PlayerCoins=999999\n"); }},
        {"the header of a save, then garbage",
         [](const std::string& g) { return g.substr(0, 100) + Garbage(8000, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data());
        fs::create_directories(data());
        const std::string damaged = c.bytes(GoodSave(save()));
        WriteBytes(save(), damaged);

        const Session s = RunGame(kContent, data());
        EXPECT_TRUE(s.exited) << "the game stopped, status " << s.status << "\n" << s.Log();
        // Either the save still reads (SQLite can use it) or it was moved
        // aside byte for byte, with an error naming it.
        std::vector<fs::path> copies;
        for (const fs::directory_entry& e : fs::directory_iterator(data())) {
            const std::string name = e.path().filename().string();
            if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                copies.push_back(e.path());
            }
        }
        if (c.nothingToKeep) {
            EXPECT_TRUE(copies.empty());
            PreferenceStore& fresh = PreferenceStore::Open(save());
            EXPECT_TRUE(fresh.IsPersistent());
            EXPECT_EQ(fresh.GetInt("PlayerCoins"), 0);
            PreferenceStore::Close();
            continue;
        }
        if (copies.empty()) {
            PreferenceStore& store = PreferenceStore::Open(save());
            EXPECT_EQ(store.GetInt("PlayerCoins"), 4321) << "the save was neither kept nor set aside";
            PreferenceStore::Close();
            continue;
        }
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), damaged) << "the damaged save was changed";
        EXPECT_TRUE(std::any_of(s.lines.begin(), s.lines.end(), [&](const LogLine& l) {
            return l.level == LogLevel::Error && l.text.find(save().string()) != std::string::npos;
        })) << s.Log();
        // The fresh save works: it was written and reads back.
        PreferenceStore& fresh = PreferenceStore::Open(save());
        EXPECT_TRUE(fresh.IsPersistent());
        EXPECT_EQ(fresh.GetInt("PlayerCoins"), 0);
        PreferenceStore::Close();
    }
}

TEST_F(DamagedFilesTest, ADataFolderThatCannotBeWrittenLeavesTheGamePlayingInMemory) {
    struct Case {
        const char* name;
        std::function<fs::path()> prepare;  // returns the data folder
        fs::path kept;                      // a file that must be untouched
        std::string keptBytes;
    };
    const fs::path blocker = dir.path() / "blocker";
    const fs::path folderSave = dir.path() / "folder-save";
    const Case cases[] = {
        {"the folder's parent is a file",
         [&] {
             WriteBytes(blocker, "a file where the folder should be");
             return blocker / "layangan";
         },
         blocker, "a file where the folder should be"},
        {"the save is a folder",
         [&] {
             fs::create_directories(folderSave / PreferenceStore::kFileName);
             WriteBytes(folderSave / PreferenceStore::kFileName / "note", "kept");
             return folderSave;
         },
         folderSave / PreferenceStore::kFileName / "note", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = c.prepare();
        const Session s = RunGame(kContent, folder);
        EXPECT_TRUE(s.exited) << "the game stopped, status " << s.status << "\n" << s.Log();
        EXPECT_TRUE(std::any_of(s.lines.begin(), s.lines.end(), [&](const LogLine& l) {
            return l.level == LogLevel::Error && l.text.find(folder.string()) != std::string::npos;
        })) << s.Log();
        EXPECT_EQ(ReadBytes(c.kept), c.keptBytes);
    }
}

}  // namespace
}  // namespace engine::test
