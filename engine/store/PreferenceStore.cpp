#include "engine/store/PreferenceStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#if defined(__unix__) || defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// How a value is kept in the file. The numbers belong to the file format.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<int, float, std::string>;

// The layout of the file. sqlite_master keeps these statements word for word
// and an opened file must match them exactly, so changing a single character
// here means a new schema version and a migration.
constexpr int kSchemaVersion = 1;
constexpr std::string_view kMetaTableSql =
    "CREATE TABLE meta(name TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// Keys and string values are blobs: they are arbitrary bytes from the game
// (and may hold NULs or broken UTF-8), compared byte for byte. The value
// column has no declared type, so SQLite stores exactly what was bound.
// A float NaN is stored as NULL, because SQLite turns a bound NaN into NULL.
constexpr std::string_view kPrefsTableSql =
    "CREATE TABLE prefs(key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// How long a write waits for another connection (a second copy of the game)
// to finish its own write before it counts as failed and is retried later.
constexpr int kBusyTimeoutMs = 100;

// Finalizes a prepared statement when it goes out of scope.
class Statement {
public:
    Statement() = default;
    ~Statement() { Reset(); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepare(sqlite3* db, std::string_view sql) {
        Reset();
        return sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    }
    void Reset() {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    sqlite3_stmt* get() const { return stmt; }

private:
    sqlite3_stmt* stmt = nullptr;
};

// Binds bytes as a blob. An empty view still binds an empty blob, not NULL
// (SQLite binds NULL for a null pointer).
int BindBytes(sqlite3_stmt* stmt, int index, std::string_view bytes) {
    static const char kNothing = 0;
    const char* data = bytes.empty() ? &kNothing : bytes.data();
    return sqlite3_bind_blob64(stmt, index, data, bytes.size(), SQLITE_STATIC);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string SqliteMessage(sqlite3* db, int rc) {
    if (db != nullptr && sqlite3_errcode(db) == rc) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

enum class OpenOutcome { Ok, Damaged, Unavailable };

struct OpenResult {
    OpenOutcome outcome = OpenOutcome::Ok;
    std::string reason;
    // A damaged file whose values still read whole: the fresh file takes them.
    std::map<std::string, Value, std::less<>> readable;
};

// Only a file SQLite itself calls broken is damaged. Anything else (locked,
// read-only, out of space, I/O trouble) says nothing about the file, which
// must then be left exactly where it is.
OpenOutcome Classify(int rc) {
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return OpenOutcome::Damaged;
    return OpenOutcome::Unavailable;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += std::string(suffix);
    return out;
}

// Renames a damaged file to "<name>.damaged-YYYYMMDD-HHMMSS" (with "-2",
// "-3"... when that name is taken) and its -wal and -shm files along with
// it, so the moved copy still opens as the database it was. Nothing is ever
// deleted. Returns the new name, or nothing (with `error` set) on failure.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + TimeStamp();
    fs::path target;
    for (int n = 1; n <= 1000 && target.empty(); ++n) {
        fs::path candidate = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        if (!Exists(candidate) && !Exists(WithSuffix(candidate, "-wal")) &&
            !Exists(WithSuffix(candidate, "-shm"))) {
            target = candidate;
        }
    }
    if (target.empty()) {
        error = "no free name next to it";
        return std::nullopt;
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = "cannot rename it to " + target.string() + ": " + ec.message();
        return std::nullopt;
    }
    for (std::string_view suffix : {"-wal", "-shm"}) {
        fs::path from = WithSuffix(file, suffix);
        if (!Exists(from)) continue;
        fs::rename(from, WithSuffix(target, suffix), ec);
        if (ec) {
            // The old journal must not be replayed into the fresh file.
            error = "moved it to " + target.string() + " but cannot move " + from.string() + ": " +
                    ec.message();
            return std::nullopt;
        }
    }
    return target;
}

enum class Layout { Empty, Ours, Foreign };

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (text == nullptr || size <= 0) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

// SQLite's integrity report runs over many lines; a log line wants one.
std::string OneLine(const std::string& text) {
    constexpr size_t kLongest = 240;
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "; ";
        } else {
            out += c;
        }
    }
    if (out.size() > kLongest) out = out.substr(0, kLongest) + "...";
    return out;
}

// An empty (or missing) file is a fresh store; anything else must start
// with SQLite's header. Checked before SQLite touches the file at all.
bool HasDatabaseHeader(const fs::path& file) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its NUL: 16 bytes
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // missing, or unreadable: SQLite will say which
    char head[sizeof(kHeader)] = {};
    in.read(head, sizeof(head));
    std::streamsize got = in.gcount();
    return got == 0 || (got == sizeof(head) && std::memcmp(head, kHeader, sizeof(head)) == 0);
}

// Ours means exactly the two tables this game makes, nothing more: a file
// with extra tables, views or triggers did not come from us.
int ReadLayout(sqlite3* db, Layout& layout) {
    Statement s;
    int rc = s.Prepare(db, "SELECT type, name, sql FROM sqlite_master");
    if (rc != SQLITE_OK) return rc;
    int rows = 0;
    bool ours = true;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        ++rows;
        std::string type = ColumnText(s.get(), 0);
        std::string name = ColumnText(s.get(), 1);
        std::string sql = ColumnText(s.get(), 2);
        bool known = type == "table" && ((name == "meta" && sql == kMetaTableSql) ||
                                         (name == "prefs" && sql == kPrefsTableSql));
        if (!known) ours = false;
    }
    if (rc != SQLITE_DONE) return rc;
    if (rows == 0) {
        layout = Layout::Empty;
    } else {
        layout = ours && rows == 2 ? Layout::Ours : Layout::Foreign;
    }
    return SQLITE_OK;
}

}  // namespace

struct PreferenceStore::Impl {
    enum class Mode {
        Memory,    // asked for: nothing to save
        File,      // values reach `file`
        Fallback,  // `file` could not be used; values live in memory only
    };

    Mode mode = Mode::Memory;
    fs::path file;

    mutable std::mutex mutex;
    // Every value, as the game last set it. Reads come from here.
    std::map<std::string, Value, std::less<>> values;

    sqlite3* db = nullptr;
    Statement put;
    Statement erase;
    Statement eraseAll;

    // Writes the file has not taken yet: keys to write (or delete, when the
    // key is gone from `values`), and a DeleteAll to repeat.
    std::set<std::string, std::less<>> pending;
    bool pendingClear = false;
    // A write failed and was logged; the next failures stay quiet until one
    // succeeds.
    bool failing = false;

    ~Impl() { CloseDb(); }

    void CloseDb() {
        put.Reset();
        erase.Reset();
        eraseAll.Reset();
        if (db != nullptr) sqlite3_close_v2(db);
        db = nullptr;
    }

    OpenResult OpenDb(const fs::path& path);
    int CheckLayout(Layout layout, OpenResult& result);
    int CreateSchema(Layout& layout);
    int LoadValues(const fs::path& path, std::map<std::string, Value, std::less<>>& into);

    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    int WriteRow(std::string_view key, const Value* value);
    bool FlushPending(std::string& error);
    // Marks a key as changed; Save then writes every change to the file.
    void Track(std::string_view key) {
        if (mode == Mode::File && !pendingClear) pending.emplace(key);
    }
    void Set(std::string_view key, Value value);
};

OpenResult PreferenceStore::Impl::OpenDb(const fs::path& path) {
    CloseDb();
    if (!HasDatabaseHeader(path)) return {OpenOutcome::Damaged, "it is not a SQLite database"};

    auto fail = [this](int rc, std::string_view what) {
        OpenResult r{Classify(rc), std::string(what) + ": " + SqliteMessage(db, rc)};
        CloseDb();
        return r;
    };
    const std::string name = path.string();
    int rc =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open it");
    // Until the file has passed every check, closing must not fold its
    // journal into it (nor delete the journal): a damaged file is moved
    // aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1) {
        CloseDb();
        return {OpenOutcome::Unavailable, "it can only be read, not written"};
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    {
        Statement s;
        rc = s.Prepare(db, "PRAGMA integrity_check");
        if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
        if (rc != SQLITE_ROW) {
            // A file that opens and can be written, yet that SQLite cannot
            // even check for what it reads in it (an unknown file format or
            // a record too big, from a damaged header), is damaged.
            OpenResult r = fail(rc, "cannot check it");
            const int primary = rc & 0xff;
            if (primary == SQLITE_ERROR || primary == SQLITE_TOOBIG || primary == SQLITE_RANGE ||
                primary == SQLITE_MISMATCH || primary == SQLITE_FORMAT) {
                r.outcome = OpenOutcome::Damaged;
            }
            return r;
        }
        std::string verdict = ColumnText(s.get(), 0);
        if (verdict != "ok") {
            s.Reset();
            CloseDb();
            return {OpenOutcome::Damaged, "integrity check: " + OneLine(verdict)};
        }
    }

    OpenResult verdict;
    Layout layout = Layout::Empty;
    rc = ReadLayout(db, layout);
    if (rc == SQLITE_OK && layout != Layout::Empty) rc = CheckLayout(layout, verdict);
    if (rc != SQLITE_OK) return fail(rc, "cannot read its tables");
    if (verdict.outcome != OpenOutcome::Ok) {
        CloseDb();
        return verdict;
    }

    // Write-ahead journal: a commit appends to the -wal file and never
    // rewrites committed pages in place, so a process killed halfway through
    // a write leaves the last committed state whole. The next open replays
    // complete commits and drops a torn one.
    {
        Statement s;
        rc = s.Prepare(db, "PRAGMA journal_mode=WAL");
        if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
        if (rc != SQLITE_ROW) return fail(rc, "cannot set up its journal");
        std::string journal = ColumnText(s.get(), 0);
        if (journal != "wal") {
            Log::Warning("Preferences: {} keeps journal mode '{}'; writes stay safe but slower",
                         name, journal);
        }
    }
    // FULL: each commit is synced to disk before the Set returns. NORMAL
    // would already survive the game being killed (the commit sits in the
    // OS's cache), but a power cut could then undo the last commits. Coins
    // and bought diamonds are worth one sync per write.
    rc = Exec("PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return fail(rc, "cannot set it up");

    if (layout == Layout::Empty) {
        rc = CreateSchema(layout);
        // Another copy of the game may have made the tables first.
        if (rc == SQLITE_OK && layout != Layout::Ours) rc = CheckLayout(layout, verdict);
        if (rc != SQLITE_OK) return fail(rc, "cannot create its tables");
        if (verdict.outcome != OpenOutcome::Ok) {
            CloseDb();
            return verdict;
        }
    }

    rc = put.Prepare(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    if (rc == SQLITE_OK) rc = erase.Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    if (rc == SQLITE_OK) rc = eraseAll.Prepare(db, "DELETE FROM prefs");
    if (rc != SQLITE_OK) return fail(rc, "cannot prepare its statements");

    std::map<std::string, Value, std::less<>> loaded;
    rc = LoadValues(path, loaded);
    if (rc != SQLITE_OK) return fail(rc, "cannot read its values");

    // A damaged header can forbid writing (a file-format write version this
    // SQLite does not know) while everything still reads: every save would
    // then fail. Only plain SQLITE_READONLY says so; a busy file is left to
    // the next save.
    rc = Exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        rc = Exec("UPDATE meta SET value = value WHERE name = 'schema_version'");
        Exec("ROLLBACK");
    }
    if (rc == SQLITE_READONLY) {
        OpenResult r{OpenOutcome::Damaged, "it reads but refuses every write", std::move(loaded)};
        CloseDb();
        return r;
    }
    values = std::move(loaded);

    // A good file: closing may fold the journal in again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

int PreferenceStore::Impl::CheckLayout(Layout layout, OpenResult& result) {
    if (layout == Layout::Foreign) {
        result = {OpenOutcome::Damaged, "it holds tables this game does not make"};
        return SQLITE_OK;
    }
    Statement s;
    int rc = s.Prepare(db, "SELECT value FROM meta WHERE name = 'schema_version'");
    if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) {
        result = {OpenOutcome::Damaged, "it has no schema version"};
        return SQLITE_OK;
    }
    if (rc != SQLITE_ROW) return rc;
    bool matches = sqlite3_column_type(s.get(), 0) == SQLITE_INTEGER &&
                   sqlite3_column_int64(s.get(), 0) == kSchemaVersion;
    if (!matches) {
        result = {OpenOutcome::Damaged, "schema version '" + ColumnText(s.get(), 0) + "' where " +
                                            std::to_string(kSchemaVersion) + " was expected"};
    }
    return SQLITE_OK;
}

int PreferenceStore::Impl::CreateSchema(Layout& layout) {
    int rc = Exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    rc = ReadLayout(db, layout);
    if (rc == SQLITE_OK && layout == Layout::Empty) {
        rc = Exec(std::string(kMetaTableSql).c_str());
        if (rc == SQLITE_OK) rc = Exec(std::string(kPrefsTableSql).c_str());
        if (rc == SQLITE_OK) {
            Statement s;
            rc = s.Prepare(db, "INSERT INTO meta(name, value) VALUES('schema_version', ?1)");
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(s.get(), 1, kSchemaVersion);
            if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK) layout = Layout::Ours;
    }
    if (rc == SQLITE_OK) rc = Exec("COMMIT");
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) Exec("ROLLBACK");
    return rc;
}

int PreferenceStore::Impl::LoadValues(const fs::path& path,
                                      std::map<std::string, Value, std::less<>>& into) {
    Statement s;
    int rc = s.Prepare(db, "SELECT key, kind, value FROM prefs");
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = s.get();
        if (sqlite3_column_type(row, 0) != SQLITE_BLOB) {
            Log::Warning("Preferences: {} holds a key of the wrong type; it is ignored",
                         path.string());
            continue;
        }
        std::string key = ColumnBytes(row, 0);
        const int stored = sqlite3_column_type(row, 2);
        std::optional<Value> value;
        const std::int64_t kind = sqlite3_column_int64(row, 1);
        if (kind == static_cast<int>(Kind::Int) && stored == SQLITE_INTEGER) {
            std::int64_t n = sqlite3_column_int64(row, 2);
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                value = static_cast<int>(n);
            }
        } else if (kind == static_cast<int>(Kind::Float) && stored == SQLITE_FLOAT) {
            double d = sqlite3_column_double(row, 2);
            if (std::isinf(d) || std::fabs(d) <= std::numeric_limits<float>::max()) {
                value = static_cast<float>(d);
            }
        } else if (kind == static_cast<int>(Kind::Float) && stored == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();
        } else if (kind == static_cast<int>(Kind::String) && stored == SQLITE_BLOB) {
            value = ColumnBytes(row, 2);
        }
        if (!value) {
            Log::Warning("Preferences: key '{}' in {} holds a value of the wrong type; ignored",
                         key, path.string());
            continue;
        }
        into.insert_or_assign(std::move(key), std::move(*value));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PreferenceStore::Impl::WriteRow(std::string_view key, const Value* value) {
    sqlite3_stmt* s = value != nullptr ? put.get() : erase.get();
    int rc = BindBytes(s, 1, key);
    if (value != nullptr && rc == SQLITE_OK) {
        if (const int* n = std::get_if<int>(value)) {
            rc = sqlite3_bind_int(s, 2, static_cast<int>(Kind::Int));
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 3, *n);
        } else if (const float* f = std::get_if<float>(value)) {
            rc = sqlite3_bind_int(s, 2, static_cast<int>(Kind::Float));
            if (rc == SQLITE_OK) {
                rc = std::isnan(*f) ? sqlite3_bind_null(s, 3) : sqlite3_bind_double(s, 3, *f);
            }
        } else {
            rc = sqlite3_bind_int(s, 2, static_cast<int>(Kind::String));
            if (rc == SQLITE_OK) rc = BindBytes(s, 3, std::get<std::string>(*value));
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Writes everything the file has not taken yet, in one transaction: all of it
// lands or none of it does.
bool PreferenceStore::Impl::FlushPending(std::string& error) {
    if (!pendingClear && pending.empty()) return true;
    int rc = Exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && pendingClear) {
        rc = sqlite3_step(eraseAll.get());
        sqlite3_reset(eraseAll.get());
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it) {
            rc = WriteRow(it->first, &it->second);
        }
    } else if (rc == SQLITE_OK) {
        for (auto key = pending.begin(); rc == SQLITE_OK && key != pending.end(); ++key) {
            auto it = values.find(*key);
            rc = WriteRow(*key, it == values.end() ? nullptr : &it->second);
        }
    }
    if (rc == SQLITE_OK) rc = Exec("COMMIT");
    if (rc != SQLITE_OK) {
        error = SqliteMessage(db, rc);
        if (sqlite3_get_autocommit(db) == 0) Exec("ROLLBACK");
        return false;
    }
    pending.clear();
    pendingClear = false;
    return true;
}

void PreferenceStore::Impl::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex);
    if (auto it = values.find(key); it != values.end()) {
        it->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
    Track(key);
}

PreferenceStore::PreferenceStore(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

PreferenceStore::~PreferenceStore() {
    if (impl->mode != Impl::Mode::File) return;
    std::string error;
    if (!impl->FlushPending(error)) {
        Log::Error("Preferences: closing {} with unsaved changes that are now lost: {}",
                   impl->file.string(), error);
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(impl->mutex);
    auto it = impl->values.find(key);
    if (it == impl->values.end()) return defaultValue;
    const int* n = std::get_if<int>(&it->second);
    return n != nullptr ? *n : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(impl->mutex);
    auto it = impl->values.find(key);
    if (it == impl->values.end()) return defaultValue;
    const float* f = std::get_if<float>(&it->second);
    return f != nullptr ? *f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(impl->mutex);
    auto it = impl->values.find(key);
    if (it != impl->values.end()) {
        if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    }
    return std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { impl->Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { impl->Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    impl->Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl->mutex);
    return impl->values.find(key) != impl->values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl->mutex);
    if (auto it = impl->values.find(key); it != impl->values.end()) impl->values.erase(it);
    // Written even when the key is not in memory: the file may hold a row
    // that was ignored when it was read.
    impl->Track(key);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(impl->mutex);
    impl->values.clear();
    if (impl->mode == Impl::Mode::File) {
        impl->pending.clear();
        impl->pendingClear = true;
    }
}

bool PreferenceStore::Save() {
    std::lock_guard lock(impl->mutex);
    switch (impl->mode) {
        case Impl::Mode::Memory:
            return true;
        case Impl::Mode::Fallback:
            Log::Error(
                "Preferences: not saved: {} could not be used, so preferences live in "
                "memory only",
                impl->file.string());
            return false;
        case Impl::Mode::File:
            break;
    }
    std::string error;
    if (!impl->FlushPending(error)) {
        Log::Error("Preferences: cannot save to {}: {}; unsaved changes stay in memory",
                   impl->file.string(), error);
        impl->failing = true;
        return false;
    }
    if (impl->failing) Log::Info("Preferences: writes to {} work again", impl->file.string());
    impl->failing = false;
    // Everything is already durable in the journal; folding it into the main
    // file keeps the journal short. Another reader holding old pages only
    // makes this partial, which is fine.
    int rc =
        sqlite3_wal_checkpoint_v2(impl->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    int primary = rc & 0xff;
    if (rc != SQLITE_OK && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) {
        Log::Error("Preferences: cannot fold the journal of {} into it: {}", impl->file.string(),
                   SqliteMessage(impl->db, rc));
        return false;
    }
    return true;
}

bool PreferenceStore::IsPersistent() const {
    std::lock_guard lock(impl->mutex);
    return impl->mode == Impl::Mode::File;
}

std::filesystem::path PreferenceStore::Path() const {
    std::lock_guard lock(impl->mutex);
    return impl->mode == Impl::Mode::File ? impl->file : std::filesystem::path();
}

std::unique_ptr<PreferenceStore> PreferenceStore::MakeFileStore(const fs::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    const std::string name = file.string();
    auto fallBack = [&](const std::string& reason) {
        Log::Error(
            "Preferences: cannot use {} ({}); keeping preferences in memory for this "
            "session",
            name, reason);
        impl->CloseDb();
        impl->values.clear();
        impl->mode = Impl::Mode::Fallback;
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
    };

    std::error_code ec;
    if (fs::path dir = file.parent_path(); !dir.empty()) {
        fs::create_directories(dir, ec);
        if (ec) return fallBack("cannot create directory " + dir.string() + ": " + ec.message());
    }
    if (fs::is_directory(file, ec)) return fallBack("it is a directory");

    OpenResult result = impl->OpenDb(file);
    if (result.outcome == OpenOutcome::Damaged) {
        std::string moveError;
        std::optional<fs::path> moved = MoveAside(file, moveError);
        if (!moved) {
            return fallBack("it is damaged (" + result.reason +
                            ") and could not be moved aside: " + moveError);
        }
        Log::Error("Preferences: {} is damaged ({}); moved it to {} and started a fresh store",
                   name, result.reason, moved->string());
        std::map<std::string, Value, std::less<>> readable = std::move(result.readable);
        result = impl->OpenDb(file);
        if (result.outcome == OpenOutcome::Ok && !readable.empty()) {
            // What still read whole goes into the fresh file at once.
            impl->values = std::move(readable);
            for (const auto& entry : impl->values) impl->pending.insert(entry.first);
            std::string error;
            if (impl->FlushPending(error)) {
                Log::Info("Preferences: the fresh store holds the {} keys the damaged one still read",
                          impl->values.size());
            } else {
                Log::Error("Preferences: cannot write the keys the damaged file still read into {}: {}; "
                           "they stay in memory for the next save", name, error);
            }
        }
    }
    if (result.outcome != OpenOutcome::Ok) return fallBack(result.reason);

    impl->mode = Impl::Mode::File;
    Log::Info("Preferences: opened {} ({} keys)", name, impl->values.size());
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
}

namespace {

struct CurrentStore {
    // Statics are destroyed in the reverse order of their making, and a
    // store closed at exit may still have to log: make the log's state
    // first so that it outlives this one.
    CurrentStore() { Log::RemoveSink(-1); }

    std::mutex mutex;
    std::unique_ptr<PreferenceStore> store;
};

CurrentStore& Current() {
    static CurrentStore current;
    return current;
}

}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    CurrentStore& current = Current();
    std::lock_guard lock(current.mutex);
    if (!current.store) {
        Log::Warning(
            "Preferences: no store was opened; keeping preferences in memory for this "
            "session");
        current.store.reset(new PreferenceStore(std::make_unique<Impl>()));
    }
    return *current.store;
}

PreferenceStore& PreferenceStore::Open(const fs::path& file) {
    CurrentStore& current = Current();
    std::lock_guard lock(current.mutex);
    current.store.reset();  // let go of the old file first: it may be this one
    current.store = MakeFileStore(file);
    return *current.store;
}

PreferenceStore& PreferenceStore::OpenInMemory() {
    CurrentStore& current = Current();
    std::lock_guard lock(current.mutex);
    current.store.reset(new PreferenceStore(std::make_unique<Impl>()));
    return *current.store;
}

void PreferenceStore::Close() {
    CurrentStore& current = Current();
    std::lock_guard lock(current.mutex);
    current.store.reset();
}

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HomeDirectory() {
    std::string home = Env("HOME");
#if defined(__unix__) || defined(__APPLE__)
    if (home.empty()) {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
            found != nullptr && found->pw_dir != nullptr) {
            home = found->pw_dir;
        }
    }
#endif
    return home;
}

}  // namespace

std::filesystem::path PreferenceStore::DefaultDirectory(std::string_view folder) {
    if (std::string dir = Env("LAYANGAN_DATA_DIR"); !dir.empty()) return dir;
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (fs::path xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / folder;
    if (std::string home = HomeDirectory(); !home.empty()) {
        return fs::path(home) / ".local" / "share" / folder;
    }
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    Log::Warning("Preferences: no home directory is known; using {}", (temp / folder).string());
    return temp / folder;
}

}  // namespace engine
