/*
 * Exercises a key-value store kept in an SQLite file, from typed values to damaged files and
 * killed writers. The process has one store at a time, which Open, OpenInMemory and Close replace,
 * so the fixture closes it around each test. Changes wait in memory until Save, Close or a
 * replacement writes them out. Helpers damage files, hold locks through a second connection and
 * alter the environment. The crash test starts this program again as a child that writes until it
 * is killed, then checks what reached the file.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; StartWriter copies the list to build the child's
// environment.
extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// The crash test runs this executable again as a writer that is killed at
// random moments. The child is told apart by this variable, which names the
// store file it writes.
constexpr const char* kChildVariable = "LAYANGAN_STORE_CHILD";

std::string ChildKey(int i) { return "c" + std::to_string(i); }
std::string ChildValue(int i) { return "kite line " + std::to_string(i); }

// Sets c<i>, count = i and mirror = i and saves them together, for ever,
// printing each i once the save is committed. Continues from the count
// already in the file.
[[noreturn]] void RunChildWriter(const char* file) {
    Log::SetMinimumStderrLevel(LogLevel::Warning);
    PreferenceStore& store = PreferenceStore::Open(file);
    // Each failure exits with its own code, 3, 5 or 4, which then shows in the status the parent
    // prints. _exit skips static destructors and exit handlers.
    if (!store.IsPersistent()) _exit(3);
    // A missing count reads as 0, so a new file starts at 1. A later writer goes on after the last
    // commit, which keeps the keys an unbroken run from 1 to count.
    for (int i = store.GetInt("count") + 1;; ++i) {
        store.SetString(ChildKey(i), ChildValue(i));
        store.SetInt("count", i);
        // Holds the same number as count and goes into the same save, so a difference between the
        // two would reveal a save that landed in part.
        store.SetInt("mirror", i);
        if (!store.Save()) _exit(5);
        std::string line = std::to_string(i) + "\n";
        // Written straight to the descriptor, because a number waiting in a stdio buffer would be
        // lost with the kill. It comes after Save, so a number the parent reads stands for a
        // finished commit.
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            _exit(4);
        }
    }
}

// Runs before main(), so the child never reaches the test runner.
[[maybe_unused]] const bool kChildRan = [] {
    // Runs during static initialisation, whose order across source files is not fixed, so whatever
    // the writer uses must work before other files' globals are set up.
    if (const char* file = std::getenv(kChildVariable)) RunChildWriter(file);
    return false;
}();

#ifdef LAYANGAN_TEST_EXE
constexpr const char* kTestExecutable = LAYANGAN_TEST_EXE;
#else
// This Linux link names the running program, and after fork() it still leads to the same
// executable.
constexpr const char* kTestExecutable = "/proc/self/exe";
#endif

// ---------------------------------------------------------------------------
// Helpers.

void WriteFile(const fs::path& path, const std::string& bytes) {
    // Binary mode and an explicit length keep zero bytes and line ends as given, and an existing
    // file is emptied first.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// A file that does not exist reads as an empty string. The damage test relies on this for the
// cases that have no journal.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A small linear congruential generator: the same size and seed give the same bytes, so a failing
// run can be repeated. Unsigned overflow wraps by definition, and the byte comes from bits 16 to
// 23 because the low bits of such a generator repeat quickly.
std::string GarbageBytes(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    unsigned x = seed * 2654435761u + 1u;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return bytes;
}

// Files in `dir` named "<file>.damaged-...", without their -wal/-shm.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        bool journal = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.find(".damaged-") != std::string::npos && !journal) found.push_back(e.path());
    }
    // Directory iteration has no fixed order, so the result is sorted.
    std::sort(found.begin(), found.end());
    return found;
}

// Plain equality would reject NaN against itself and accept -0.0 for 0.0. Any NaN matches any
// other here, and the sign bit separates the two zeros.
bool SameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// A second, plain SQLite connection, for shaping files the way another
// program (or a damaged disk) would.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        // The result is kept because a constructor cannot return it; Exec checks it before each
        // statement.
        rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Statements wait up to two seconds for a lock held elsewhere before they fail as busy.
        if (rc == SQLITE_OK) sqlite3_busy_timeout(db, 2000);
    }
    // SQLite usually hands back a handle even when opening fails, so it is closed in either case;
    // closing a null handle does nothing.
    ~RawDatabase() { sqlite3_close_v2(db); }

    // Leaves what this connection commits in the -wal file on close, as a
    // crash would.
    void KeepJournal() { sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }
    // A copy would close the same handle a second time.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const char* sql) {
        ASSERT_EQ(rc, SQLITE_OK) << "open failed";
        char* error = nullptr;
        int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        EXPECT_EQ(result, SQLITE_OK) << sql << ": " << (error ? error : "");
        // SQLite allocated the message, so SQLite has to free it; null is accepted when there was
        // no error.
        sqlite3_free(error);
    }

private:
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
};

// Sets an environment variable (or removes it, for nullptr) and puts the
// old state back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // Copied into a string, since setenv may overwrite or move what getenv pointed at.
        if (const char* old = std::getenv(name)) previous = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous ? previous->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const char* value) {
        // Null removes the variable while "" sets it to an empty value. The directory test needs
        // both states.
        if (value != nullptr) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::string name;
    // Empty when the variable did not exist, which makes the destructor remove it again instead of
    // leaving it set to "".
    std::optional<std::string> previous;
};

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        PreferenceStore::Close();
    }
    void TearDown() override {
        // Has to happen here, because dir is destroyed after TearDown and the store should have
        // let go of its file by then.
        PreferenceStore::Close();
        Log::SetStderrEnabled(true);
    }

    fs::path File() const { return dir.path() / PreferenceStore::kFileName; }
    // Closing writes the pending changes, so what is read afterwards comes from the file. Tests
    // read through the reference returned here and leave the older one alone.
    PreferenceStore& Reopen() {
        PreferenceStore::Close();
        return PreferenceStore::Open(File());
    }

    test::TempDir dir;
};

// ---------------------------------------------------------------------------
// Values and keys.

TEST_F(PreferenceStoreTest, OddKeysEachKeepTheirOwnValueAcrossReopen) {
    // The key with a zero byte is built with its length, and "a" is also in the list: cutting keys
    // at the zero would merge the two. Keys with quotes and SQL text show that a key is treated as
    // data and not as part of a statement.
    const std::vector<std::string> keys = {
        "",
        "coins",
        "a",
        std::string("a\0b", 3),
        "layangan \xF0\x9F\xAA\x81 terbang",
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",
        "it's",
        "\"double\"",
        "'; DROP TABLE x; --",
        "'; DROP TABLE prefs; --",
        "?1",
        "line\nbreak\ttab",
        "\xFF\xFE not utf-8",
        std::string(5000, 'k'),
    };
    PreferenceStore& store = PreferenceStore::Open(File());
    // Each key gets a different number, so a value that ended up under the wrong key is noticed.
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], 1000 + static_cast<int>(i));

    auto check = [&](PreferenceStore& s) {
        for (size_t i = 0; i < keys.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "key #" << i);
            EXPECT_TRUE(s.HasKey(keys[i]));
            EXPECT_EQ(s.GetInt(keys[i], -1), 1000 + static_cast<int>(i));
        }
        EXPECT_FALSE(s.HasKey("x"));
        // A key that agrees with a stored one for its first two bytes is still a different key.
        EXPECT_FALSE(s.HasKey(std::string("a\0", 2)));
    };
    check(store);
    check(Reopen());
}

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeRoundTripThroughTheFile) {
    const std::vector<int> ints = {
        0, 1, -1, 123456789, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Covers values that a detour through decimal text or a sloppy comparison could change:
    // negative zero, the smallest denormal, the infinities and NaN.
    const std::vector<float> floats = {
        0.0f,
        -0.0f,
        0.1f,
        -3.75f,
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
    };
    // The last string is longer than the largest page SQLite allows, 65536 bytes, so it has to be
    // spread over several pages.
    const std::vector<std::string> strings = {
        "",
        "x",
        "layang-layang \xF0\x9F\xAA\x81",
        std::string("nul\0inside", 10),
        "'; DROP TABLE prefs; --",
        "\xC3\x28 broken utf-8",
        std::string(200000, 'z'),
    };

    PreferenceStore& store = PreferenceStore::Open(File());
    for (size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) {
        store.SetString("s" + std::to_string(i), strings[i]);
    }

    auto check = [&](PreferenceStore& s) {
        for (size_t i = 0; i < ints.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "int " << ints[i]);
            // The default 7 is not among the stored values, so a lost key cannot pass for a kept
            // one.
            EXPECT_EQ(s.GetInt("i" + std::to_string(i), 7), ints[i]);
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "float " << floats[i]);
            float got = s.GetFloat("f" + std::to_string(i), 7.0f);
            // EXPECT_EQ would fail on NaN and would let a zero with the wrong sign through.
            EXPECT_TRUE(SameFloat(got, floats[i])) << "got " << got;
        }
        for (size_t i = 0; i < strings.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "string #" << i);
            EXPECT_EQ(s.GetString("s" + std::to_string(i), "default"), strings[i]);
        }
    };
    check(store);
    check(Reopen());
}

TEST_F(PreferenceStoreTest, MissingKeysReadAsTheGivenDefault) {
    PreferenceStore& store = PreferenceStore::Open(File());
    store.SetInt("present", 1);

    EXPECT_FALSE(store.HasKey("missing"));
    // Without a given default the getters fall back to 0, 0.0f and the empty string.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("missing")) << "reading a default must not create the key";
}

TEST_F(PreferenceStoreTest, KeyStoredAsAnotherTypeReadsAsTheDefaultQuietly) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&, const std::string&)> set;
        // These three say which getter may see the value; the other two must return their default.
        bool isInt;
        bool isFloat;
        bool isString;
    };
    const Case cases[] = {
        {"int", [](PreferenceStore& s, const std::string& k) { s.SetInt(k, 12); }, true, false,
         false},
        {"float", [](PreferenceStore& s, const std::string& k) { s.SetFloat(k, 12.0f); }, false,
         true, false},
        {"string", [](PreferenceStore& s, const std::string& k) { s.SetString(k, "12"); }, false,
         false, true},
    };
    PreferenceStore& store = PreferenceStore::Open(File());
    for (const Case& c : cases) c.set(store, std::string("as ") + c.name);

    auto check = [&](PreferenceStore& s) {
        LogCapture log;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string key = std::string("as ") + c.name;
            EXPECT_TRUE(s.HasKey(key));
            // Each key holds twelve in its own type, so a getter that converted between types
            // would return 12 here and not the default.
            EXPECT_EQ(s.GetInt(key, -7), c.isInt ? 12 : -7);
            EXPECT_EQ(s.GetFloat(key, -7.0f), c.isFloat ? 12.0f : -7.0f);
            EXPECT_EQ(s.GetString(key, "dflt"), c.isString ? "12" : "dflt");
        }
        // The message is evaluated only when the check fails, so front() is not reached with an
        // empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    };
    check(store);
    check(Reopen());
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesValueAndType) {
    PreferenceStore& store = PreferenceStore::Open(File());
    store.SetInt("skin", 3);
    store.SetString("skin", "gold");
    store.SetFloat("volume", 0.5f);
    store.SetInt("volume", 8);

    auto check = [](PreferenceStore& s) {
        // Asking for the earlier type gives the default, so nothing of the first value remains
        // beside the new one.
        EXPECT_EQ(s.GetInt("skin", -1), -1);
        EXPECT_EQ(s.GetString("skin"), "gold");
        EXPECT_EQ(s.GetFloat("volume", -1.0f), -1.0f);
        EXPECT_EQ(s.GetInt("volume"), 8);
    };
    check(store);
    check(Reopen());
}

TEST_F(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKeyForGood) {
    PreferenceStore& store = PreferenceStore::Open(File());
    store.SetInt("coins", 10);
    store.SetString("skin", "gold");
    store.SetFloat("volume", 0.5f);
    store.DeleteKey("skin");
    // Deleting a key that does not exist must leave the other keys alone.
    store.DeleteKey("never set");

    auto check = [](PreferenceStore& s) {
        EXPECT_FALSE(s.HasKey("skin"));
        EXPECT_EQ(s.GetString("skin", "none"), "none");
        EXPECT_EQ(s.GetInt("coins"), 10);
        EXPECT_EQ(s.GetFloat("volume"), 0.5f);
    };
    check(store);
    check(Reopen());
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    PreferenceStore& store = PreferenceStore::Open(File());
    store.SetInt("coins", 10);
    store.SetInt("diamonds", 3);
    store.SetString("story", "chapter 2");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("coins"));
    // Set while the wipe is still waiting to be saved, so writing both out must not remove this
    // key along with the old ones.
    store.SetInt("after", 1);

    PreferenceStore& reopened = Reopen();
    EXPECT_FALSE(reopened.HasKey("coins"));
    EXPECT_FALSE(reopened.HasKey("diamonds"));
    EXPECT_FALSE(reopened.HasKey("story"));
    EXPECT_EQ(reopened.GetInt("after"), 1);
}

// ---------------------------------------------------------------------------
// The process-wide store.

TEST_F(PreferenceStoreTest, InstanceWithoutAnOpenStoreIsInMemoryWithAWarning) {
    LogCapture log;
    PreferenceStore& store = PreferenceStore::Instance();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "in memory"));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.Path().empty());
    store.SetInt("coins", 4);
    EXPECT_EQ(store.GetInt("coins"), 4);

    log.Clear();
    // The second call returns the store made by the first and does not warn again.
    EXPECT_EQ(&PreferenceStore::Instance(), &store);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceStoreTest, OpenMakesTheFileTheInstanceAndCreatesMissingDirectories) {
    const fs::path file = dir.path() / "deep" / "er" / PreferenceStore::kFileName;
    PreferenceStore& store = PreferenceStore::Open(file);
    EXPECT_EQ(&PreferenceStore::Instance(), &store);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.Path(), file);
    store.SetInt("coins", 9);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_regular_file(file));

    PreferenceStore::Close();
    EXPECT_EQ(PreferenceStore::Open(file).GetInt("coins"), 9);
}

TEST_F(PreferenceStoreTest, OpenInMemoryStartsEmptyAndWritesNoFile) {
    // Nothing saves this value by name; the last line of the test shows that replacing the store
    // wrote it out.
    PreferenceStore::Open(File()).SetInt("coins", 9);
    PreferenceStore& memory = PreferenceStore::OpenInMemory();
    EXPECT_EQ(&PreferenceStore::Instance(), &memory);
    EXPECT_FALSE(memory.IsPersistent());
    EXPECT_FALSE(memory.HasKey("coins"));
    memory.SetInt("coins", 1);
    // A store opened in memory on purpose reports success, unlike one that fell back to memory
    // because its file could not be used.
    EXPECT_TRUE(memory.Save());

    EXPECT_EQ(Reopen().GetInt("coins"), 9);
}

// ---------------------------------------------------------------------------
// Damaged and unusable files.

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideKeptAndReplacedByAFreshStore) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        // True where the damage leaves a -wal file beside the store, which then has to move along
        // with it.
        bool hasJournal;
    };
    // A store file holding a few keys, closed cleanly.
    auto goodStore = [](const fs::path& file, int keys) {
        PreferenceStore& s = PreferenceStore::Open(file);
        for (int i = 0; i < keys; ++i) s.SetString("k" + std::to_string(i), std::string(200, 'v'));
        // Present in each store made here, so its absence after the next Open shows that a fresh
        // store was started.
        s.SetInt("coins", 5);
        // Closing writes the keys out and releases the file before it is altered from outside.
        PreferenceStore::Close();
    };
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& f) { WriteFile(f, GarbageBytes(8192, 1)); }, false},
        {"garbage with a journal",
         [](const fs::path& f) {
             WriteFile(f, GarbageBytes(8192, 2));
             WriteFile(fs::path(f.string() + "-wal"), GarbageBytes(4096, 3));
         },
         true},
        {"another program's database",
         [](const fs::path& f) {
             RawDatabase db(f);
             db.Exec("CREATE TABLE scores(name TEXT, coins INTEGER)");
             db.Exec("INSERT INTO scores VALUES('coins', 5)");
         },
         false},
        {"newer schema version",
         [&](const fs::path& f) {
             goodStore(f, 1);
             // The temporary connection closes at the end of the statement, and SQLite then folds
             // the journal into the main file. The next case prevents exactly that.
             RawDatabase(f).Exec("UPDATE meta SET value = 99 WHERE name = 'schema_version'");
         },
         false},
        {"newer schema version still in the journal",
         [&](const fs::path& f) {
             goodStore(f, 1);
             RawDatabase db(f);
             // Must be set before the connection closes. The new version number then stands in the
             // -wal file alone, and the main file by itself looks like a good store.
             db.KeepJournal();
             db.Exec("UPDATE meta SET value = 99 WHERE name = 'schema_version'");
         },
         true},
        {"a trigger added to our tables",
         [&](const fs::path& f) {
             goodStore(f, 1);
             // Tables and version stay as they were, but an insert into prefs would now empty
             // meta, so the extra schema entry itself has to be noticed.
             RawDatabase(f).Exec(
                 "CREATE TRIGGER spy AFTER INSERT ON prefs BEGIN DELETE FROM meta; END");
         },
         false},
        {"rows out of order in a page",
         // Reads still work; only the integrity check notices.
         [&](const fs::path& f) {
             goodStore(f, 300);
             std::string bytes = ReadFile(f);
             // SQLite stores these numbers high byte first. The casts keep a byte of 0x80 or more
             // from turning negative before it is shifted.
             auto u16 = [&](size_t at) {
                 return static_cast<size_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                            static_cast<unsigned char>(bytes[at + 1]));
             };
             // Offset 16 of the file header holds the page size. 65536 does not fit in two bytes,
             // so the format writes it as 1.
             const size_t pageSize = u16(16) == 1 ? 65536 : u16(16);
             // Starts at the second page, because the first one begins with the file header and
             // not with a page header.
             for (size_t at = pageSize; at + pageSize <= bytes.size(); at += pageSize) {
                 // A leaf page of a key-ordered tree with two or more cells:
                 // swap its first two cell pointers.
                 if (bytes[at] == 0x0A && u16(at + 3) >= 2) {
                     // A leaf page's header takes 8 bytes, so the first two cell pointers lie at 8
                     // and 10, two bytes each. Swapping them reverses the order of two keys and
                     // leaves the cells themselves unchanged.
                     std::swap_ranges(bytes.begin() + static_cast<long>(at) + 8,
                                      bytes.begin() + static_cast<long>(at) + 10,
                                      bytes.begin() + static_cast<long>(at) + 10);
                     WriteFile(f, bytes);
                     return;
                 }
             }
             // Reached when no page qualified, so that the case fails openly and does not go on
             // with an undamaged file.
             ADD_FAILURE() << "no leaf page to disorder";
         },
         false},
        {"overwritten pages",
         [&](const fs::path& f) {
             goodStore(f, 300);
             std::string bytes = ReadFile(f);
             // The junk covers bytes 8192 to 16383, so a longer file is overwritten in place and
             // keeps its length.
             ASSERT_GT(bytes.size(), 4u * 4096u);
             std::string junk = GarbageBytes(2 * 4096, 4);
             bytes.replace(2 * 4096, junk.size(), junk);
             WriteFile(f, bytes);
         },
         false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so that copies set aside by one are not counted in the
        // next.
        const fs::path folder = dir.path() / std::to_string(index++);
        const fs::path file = folder / PreferenceStore::kFileName;
        fs::create_directories(folder);
        c.damage(file);
        ASSERT_TRUE(fs::is_regular_file(file));
        // Read before Open, which moves the file away.
        const std::string original = ReadFile(file);
        const std::string originalJournal = ReadFile(fs::path(file.string() + "-wal"));

        LogCapture log;
        PreferenceStore& store = PreferenceStore::Open(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.Path(), file);
        EXPECT_FALSE(store.HasKey("coins"));

        std::vector<fs::path> copies = DamagedCopies(folder);
        ASSERT_EQ(copies.size(), 1u);
        const fs::path moved = copies[0];
        EXPECT_TRUE(std::regex_match(moved.filename().string(),
                                     std::regex(R"(prefs\.sqlite\.damaged-\d{8}-\d{6})")))
            << moved;
        // Compared as booleans: a mismatch would print kilobytes of bytes.
        EXPECT_TRUE(ReadFile(moved) == original) << "the damaged file must be kept as it was";
        if (c.hasJournal) {
            EXPECT_TRUE(ReadFile(fs::path(moved.string() + "-wal")) == originalJournal)
                << "its journal must move along with it";
        }
        bool named = false;
        for (const LogLine& line : log.Lines()) {
            named |= line.level == LogLevel::Error &&
                     line.text.find(file.string()) != std::string::npos &&
                     line.text.find(moved.string()) != std::string::npos;
        }
        EXPECT_TRUE(named) << "an error must name the file and where it went";

        store.SetInt("coins", 6);
        log.Clear();
        PreferenceStore::Close();
        // The replacement must open as a normal store: the value is there and no second copy is
        // set aside.
        EXPECT_EQ(PreferenceStore::Open(file).GetInt("coins"), 6);
        EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged"));
        EXPECT_EQ(DamagedCopies(folder).size(), 1u);
        PreferenceStore::Close();
    }
}

TEST_F(PreferenceStoreTest, AHeaderThatForbidsWritesIsSetAsideAndItsValuesCarriedOver) {
    {
        PreferenceStore& store = PreferenceStore::Open(File());
        store.SetInt("PlayerCoins", 4321);
        store.SetString("UnlockedSkins", "Classic03,b04");
        store.Save();
        PreferenceStore::Close();
    }
    // Byte 18 is the file format's write version: one this SQLite does not
    // know leaves the file readable and refuses every write to it.
    std::string bytes = ReadFile(File());
    // The file header alone takes 100 bytes, so byte 18 lies well inside it.
    ASSERT_GT(bytes.size(), 100u);
    bytes[18] = 0x12;
    WriteFile(File(), bytes);

    LogCapture log;
    PreferenceStore& store = PreferenceStore::Open(File());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refuses every write"));
    std::vector<fs::path> copies = DamagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    // The copy set aside keeps the altered header, since the values are carried into a new file
    // and the old one is not repaired.
    EXPECT_EQ(ReadFile(copies[0]), bytes);
    EXPECT_EQ(store.GetInt("PlayerCoins"), 4321);
    // A new value has to survive a save and a reopen, which shows that the replacement accepts
    // writes.
    store.SetInt("PlayerCoins", 4400);
    EXPECT_TRUE(store.Save());
    PreferenceStore& again = Reopen();
    EXPECT_EQ(again.GetInt("PlayerCoins"), 4400);
    EXPECT_EQ(again.GetString("UnlockedSkins"), "Classic03,b04");
}

TEST_F(PreferenceStoreTest, RepeatedDamageKeepsEveryDamagedCopy) {
    const std::string first = GarbageBytes(4096, 10);
    const std::string second = GarbageBytes(4096, 11);
    WriteFile(File(), first);
    PreferenceStore::Open(File());
    PreferenceStore::Close();
    WriteFile(File(), second);
    PreferenceStore::Open(File());

    std::vector<fs::path> copies = DamagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 2u);
    // Both contents are looked for in either place, because sorting by name need not give the
    // order in which the copies were made.
    std::vector<std::string> kept = {ReadFile(copies[0]), ReadFile(copies[1])};
    EXPECT_TRUE(std::find(kept.begin(), kept.end(), first) != kept.end());
    EXPECT_TRUE(std::find(kept.begin(), kept.end(), second) != kept.end());
}

TEST_F(PreferenceStoreTest, UnusablePathFallsBackToMemoryAndTheGameKeepsRunning) {
    struct Case {
        const char* name;
        fs::path file;
        std::function<void()> prepare;
    };
    // A regular file in the middle of the path, so the directory below it cannot be created.
    const fs::path blocker = dir.path() / "blocker";
    const fs::path folderAsFile = dir.path() / "folder" / PreferenceStore::kFileName;
    const Case cases[] = {
        {"directory under a regular file", blocker / "sub" / PreferenceStore::kFileName,
         [&] { WriteFile(blocker, "not a directory"); }},
        {"the file is a directory", folderAsFile,
         [&] {
             // Puts a directory where the store file should be, with a file inside so that a
             // change to it would show.
             fs::create_directories(folderAsFile);
             WriteFile(folderAsFile / "inside", "kept");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        LogCapture log;
        PreferenceStore& store = PreferenceStore::Open(c.file);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.Path().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.file.string()));

        store.SetInt("coins", 3);
        store.SetString("skin", "gold");
        EXPECT_EQ(store.GetInt("coins"), 3);
        EXPECT_EQ(store.GetString("skin"), "gold");
        log.Clear();
        // The values cannot reach the file that was asked for, so Save reports failure. It still
        // names that path although Path() is empty.
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.file.string()));
        PreferenceStore::Close();
    }
    // Neither obstacle is a damaged store, so both must stay in place with their contents
    // unchanged.
    EXPECT_EQ(ReadFile(blocker), "not a directory");
    EXPECT_EQ(ReadFile(folderAsFile / "inside"), "kept");
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    EXPECT_TRUE(DamagedCopies(folderAsFile.parent_path()).empty());
}

TEST_F(PreferenceStoreTest, FileLockedByAnotherProgramIsLeftAloneNotMovedAside) {
    PreferenceStore::Open(File()).SetInt("coins", 5);
    PreferenceStore::Close();
    {
        RawDatabase other(File());
        // With a write-ahead journal, BEGIN EXCLUSIVE alone still lets other connections read. The
        // locking mode, set before the first access, shuts them out as well.
        other.Exec("PRAGMA locking_mode=EXCLUSIVE");
        other.Exec("BEGIN EXCLUSIVE");
        LogCapture log;
        PreferenceStore& store = PreferenceStore::Open(File());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
        // A busy file is not a damaged one, and moving it would take it away from the program that
        // is using it.
        EXPECT_TRUE(DamagedCopies(dir.path()).empty());
        PreferenceStore::Close();
        other.Exec("COMMIT");
    }
    PreferenceStore& store = PreferenceStore::Open(File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("coins"), 5);
}

// ---------------------------------------------------------------------------
// Writes the file refuses. Another connection holding the write lock (as a
// second copy of the game mid-write would) makes the store's writes fail.

TEST_F(PreferenceStoreTest, RefusedWritesStayReadableAndLandOnSave) {
    PreferenceStore& store = PreferenceStore::Open(File());
    store.SetInt("coins", 5);
    store.SetInt("old skin", 1);

    LogCapture log;
    {
        RawDatabase other(File());
        // Takes the write lock at once and not at the first write, so the store's Save is certain
        // to meet it.
        other.Exec("BEGIN IMMEDIATE");
        store.SetString("gift", "SECRET-CODE-77");
        store.DeleteKey("old skin");
        EXPECT_EQ(store.GetString("gift"), "SECRET-CODE-77");
        EXPECT_FALSE(store.HasKey("old skin"));
        // A failed save has to keep the pending changes: the same call succeeds below once the
        // lock is gone, with nothing set again.
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot save"));
        other.Exec("COMMIT");
    }
    EXPECT_TRUE(store.Save());
    for (const LogLine& line : log.Lines()) {
        // A failed write may be logged, but the value it carried must not appear in the line.
        EXPECT_EQ(line.text.find("SECRET-CODE-77"), std::string::npos) << line.text;
    }

    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.GetString("gift"), "SECRET-CODE-77");
    EXPECT_FALSE(reopened.HasKey("old skin"));
    EXPECT_EQ(reopened.GetInt("coins"), 5);
}

// Reads through a connection of its own, so it sees committed rows and not what the store still
// holds in memory. It returns -1 when the file or the table cannot be read, which keeps a failure
// apart from an empty table.
int RowCount(const fs::path& file) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            count = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return count;
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyWhenSaved) {
    PreferenceStore& store = PreferenceStore::Open(File());
    store.SetInt("PlayerCoins", 50);
    store.SetString("UnlockedSkins", "a,b");
    // 0 and not -1: opening the store has already created the table.
    EXPECT_EQ(RowCount(File()), 0);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(RowCount(File()), 2);
    store.DeleteKey("PlayerCoins");
    // The deleted key's row stays in the file until the next save.
    EXPECT_EQ(RowCount(File()), 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(RowCount(File()), 1);
}

TEST_F(PreferenceStoreTest, RefusedDeleteAllIsCarriedOutLater) {
    PreferenceStore& store = PreferenceStore::Open(File());
    store.SetInt("coins", 5);
    store.SetInt("diamonds", 2);
    {
        RawDatabase other(File());
        other.Exec("BEGIN IMMEDIATE");
        store.DeleteAll();
        EXPECT_FALSE(store.Save());
        other.Exec("COMMIT");
    }
    // Added after the wipe was refused. When both are finally written, the wipe has to come first,
    // or this key would be lost with the others.
    store.SetInt("level", 1);

    PreferenceStore& reopened = Reopen();
    EXPECT_FALSE(reopened.HasKey("coins"));
    EXPECT_FALSE(reopened.HasKey("diamonds"));
    EXPECT_EQ(reopened.GetInt("level"), 1);
}

// ---------------------------------------------------------------------------
// Where the data lives.

TEST_F(PreferenceStoreTest, DefaultDirectoryPrefersOwnVariableThenXdgThenHome) {
    struct Case {
        const char* name;
        // A null entry leaves the variable unset and "" sets it to nothing. The store's own
        // variable is used as it stands, while the other two get the name appended.
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"all set", "/data/ly", "/xdg", "/home/p", "/data/ly"},
        {"own variable empty", "", "/xdg", "/home/p", "/xdg/Layangan"},
        {"xdg only", nullptr, "/xdg", "/home/p", "/xdg/Layangan"},
        {"relative xdg is ignored", nullptr, "rel/xdg", "/home/p", "/home/p/.local/share/Layangan"},
        {"empty xdg", nullptr, "", "/home/p", "/home/p/.local/share/Layangan"},
        {"home only", nullptr, nullptr, "/home/p", "/home/p/.local/share/Layangan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv data("LAYANGAN_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        // The expected order is the own variable, then an absolute XDG_DATA_HOME, then the default
        // below HOME. An empty value counts as not set.
        EXPECT_EQ(PreferenceStore::DefaultDirectory("Layangan"), fs::path(c.expected));
    }
}

// ---------------------------------------------------------------------------
// Crash safety: a writer killed at any moment never loses a committed write
// and never damages the file.

struct Child {
    // Stays -1 when the pipe or the fork failed, which the caller checks before going on.
    pid_t pid = -1;
    int out = -1;  // read end of the child's stdout
};

Child StartWriter(const fs::path& file) {
    Child child;
    int fds[2];
    // Both ends close by themselves on execve. The copy that dup2 places on stdout does not
    // inherit the flag, so it stays open in the new program.
    if (pipe2(fds, O_CLOEXEC) != 0) return child;

    // Everything the child needs is built before fork().
    std::vector<std::string> env;
    const std::string prefix = std::string(kChildVariable) + "=";
    for (char** e = environ; *e != nullptr; ++e) {
        // An inherited entry of the same name is dropped, so that the child finds just the one
        // added below.
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) env.emplace_back(*e);
    }
    env.push_back(prefix + file.string());
    std::vector<char*> envp;
    // The pointers are taken once env is complete, since a growing vector would move its strings
    // and leave them dangling.
    for (std::string& s : env) envp.push_back(s.data());
    // execve finds the end of the list by this null.
    envp.push_back(nullptr);
    std::string exe = kTestExecutable;
    char* argv[] = {exe.data(), nullptr};

    child.pid = fork();
    // Between fork() and execve() the child of a threaded process may call only async-signal-safe
    // functions, as these three are; allocating memory here could hang.
    if (child.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        execve(exe.c_str(), argv, envp.data());
        // Reached only when execve fails. It ends the child before it can return and run the tests
        // a second time.
        _exit(127);
    }
    // While the parent kept this end open, reading would never meet the end of the pipe after the
    // child's death.
    close(fds[1]);
    child.out = fds[0];
    return child;
}

// Reads the child's "<i>\n" reports until one reaches `target` (or, with
// target 0, until the pipe closes). Returns the highest i reported.
int ReadReports(int fd, int target, int highest, std::string& partial) {
    char buffer[256];
    // With target 0 the condition stays true, so the loop ends by a closed pipe or a timeout.
    while (target == 0 || highest < target) {
        pollfd p{fd, POLLIN, 0};
        // Twenty seconds of silence become a test failure instead of a test that never ends.
        if (poll(&p, 1, 20000) <= 0) {
            ADD_FAILURE() << "the writer went quiet";
            return highest;
        }
        ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n <= 0) return highest;
        // A read may stop in the middle of a number. After "12\n13\n1" the 12 and 13 are taken and
        // "1" waits for the rest, so the caller passes the same string to both calls of a trial.
        partial.append(buffer, static_cast<size_t>(n));
        size_t end;
        while ((end = partial.find('\n')) != std::string::npos) {
            highest = std::max(highest, std::stoi(partial.substr(0, end)));
            partial.erase(0, end + 1);
        }
    }
    return highest;
}

TEST_F(PreferenceStoreTest, KilledWriterLosesAtMostTheWriteInFlight) {
    constexpr int kTrials = 20;
    // Carried from trial to trial, because all writers continue the same count in the same file.
    int reported = 0;  // highest count any writer said it committed
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        // Mostly a few commits in, sometimes before the writer got anywhere.
        const int extra = trial % 7 == 3 ? 0 : 1 + (trial * 5) % 11;
        Child child = StartWriter(File());
        ASSERT_GT(child.pid, 0);
        std::string partial;
        // Trial 1 waits for 1 + 5 = 6 further commits. Trials 3, 10 and 17 wait for none, so the
        // kill can hit a writer that is still starting.
        if (extra > 0) reported = ReadReports(child.out, reported + extra, reported, partial);
        // Right after a report the writer always stands at the start of its
        // next write; a varying pause spreads the kill over the whole of it
        // (one write takes well under a millisecond). Nothing is measured.
        std::this_thread::sleep_for(std::chrono::microseconds((trial * 131) % 700));
        kill(child.pid, SIGKILL);
        // The kill closes the child's end of the pipe, so this reads what was already sent and
        // then meets the end. It has to come before close().
        reported = ReadReports(child.out, 0, reported, partial);  // reports already sent
        close(child.out);
        int status = 0;
        // Waits until the process is really gone, so that its file locks are released before the
        // store is opened here.
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        // An exit by itself, such as 3 for a store that fell back to memory, would mean that the
        // trial did not test a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, status " << status;

        // Every other time, leave the torn journal for the next writer to
        // recover instead of checking (and so cleaning) it here.
        if (trial % 2 == 0 && trial != kTrials - 1) continue;
        LogCapture log;
        PreferenceStore& store = PreferenceStore::Open(File());
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged"));
        const int count = store.GetInt("count");
        // The writer may die between its commit and its report. With 41 as the last report, the
        // file may hold 41 or 42.
        EXPECT_TRUE(count == reported || count == reported + 1)
            << "count " << count << ", last reported " << reported;
        EXPECT_EQ(store.GetInt("mirror"), count) << "a save landed only in part";
        int missing = 0;
        for (int j = 1; j <= count; ++j) {
            // The default "missing" differs from every ChildValue, so an absent key and a wrong
            // value are counted alike.
            if (store.GetString(ChildKey(j), "missing") != ChildValue(j)) ++missing;
        }
        EXPECT_EQ(missing, 0);
        // Takes in a commit that was never reported, so the next trial starts from the count the
        // file really holds.
        reported = std::max(reported, count);
        // The parent gives up its connection before the next writer starts.
        PreferenceStore::Close();
    }
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    // Shows that the writers got real work done, with more than one commit per trial on average.
    EXPECT_GT(reported, kTrials);
}

}  // namespace
}  // namespace engine
