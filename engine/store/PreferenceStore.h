#pragma once
// The player's saved preferences: coins, diamonds, unlocked skins, story
// progress and settings, as a key-value store of ints, floats and strings.
//
// The store lives in one SQLite file. Set and Delete change the values in
// memory; Save commits every change since the last save to the file in one
// transaction, so a game killed at any moment leaves each key at its last
// saved value or at its new one, never a damaged file. Closing the store
// saves what is left. Reads come from memory and are cheap enough to call
// every frame; a save costs a disk sync, so do not save every frame.
//
// The store never stops the game: a damaged file is moved aside (kept, never
// deleted) and a fresh one is started in its place; a file or directory that
// cannot be written makes the store keep its values in memory for the
// session. Both are logged as errors.
//
// Values are never logged, only keys: a value may be a gift code.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // The process-wide store. When none was opened, an in-memory one is made
    // (with a warning) so callers always get a working store.
    static PreferenceStore& Instance();
    // Closes the current store and opens `file` as the process-wide store.
    // The directory is created when missing. Never fails: see above for what
    // happens to damaged or unwritable files.
    static PreferenceStore& Open(const std::filesystem::path& file);
    // Closes the current store and starts an empty one that is never saved.
    static PreferenceStore& OpenInMemory();
    // Closes the process-wide store. References taken from Instance() or
    // Open() are dangling afterwards.
    static void Close();

    // Where the game keeps its data: $LAYANGAN_DATA_DIR when set, else
    // $XDG_DATA_HOME/<folder>, else $HOME/.local/share/<folder>.
    static std::filesystem::path DefaultDirectory(std::string_view folder);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key stored with another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Each Set replaces the key's value and type, in memory until Save().
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every change since the last save, all or nothing, and folds the
    // journal into the main file. Returns false (and logs) when something is
    // still not on disk (the changes stay in memory for the next try),
    // including when the store fell back to memory because its file could not
    // be used. A store opened with OpenInMemory() has nothing to save: true.
    bool Save();

    // True when values reach a file; false for an in-memory store.
    bool IsPersistent() const;
    // The file behind the store; empty when the store is in memory.
    std::filesystem::path Path() const;

private:
    struct Impl;
    explicit PreferenceStore(std::unique_ptr<Impl> impl);

    static std::unique_ptr<PreferenceStore> MakeFileStore(const std::filesystem::path& file);

    std::unique_ptr<Impl> impl;
};

}  // namespace engine
