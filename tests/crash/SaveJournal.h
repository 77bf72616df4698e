#pragma once
// The crash test's record of what the game saved. Before every save the
// driver appends (and syncs) a snapshot of the tracked keys as they stand
// in memory, which is exactly what that save commits; after it, a line
// saying whether it landed. Killed at any moment, the save file must then
// hold the last snapshot that landed or the one in flight, every key of it
// at once. One JSON object a line; a torn last line is ignored.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace engine::test {

// key -> "i:<int>", "f:<hex float>", "s:<hex bytes>"; absent keys are left out.
using SaveSnapshot = std::map<std::string, std::string>;

// The keys the game writes, and the driver's own.
const std::vector<std::string>& TrackedSaveKeys();
SaveSnapshot TakeSnapshot(const PreferenceStore& store);
std::string DescribeSnapshot(const SaveSnapshot& snapshot);

// Appending, for the driver.
class SaveJournalWriter {
public:
    explicit SaveJournalWriter(const std::filesystem::path& file);
    ~SaveJournalWriter();
    SaveJournalWriter(const SaveJournalWriter&) = delete;
    SaveJournalWriter& operator=(const SaveJournalWriter&) = delete;

    bool ok() const { return fd >= 0; }
    // "start": what the file held when the driver opened it.
    void Start(const SaveSnapshot& s) { Append("start", 0, &s); }
    int Pending(const SaveSnapshot& s) {
        Append("pending", ++saves, &s);
        return saves;
    }
    void Landed(int save, bool landed) { Append(landed ? "done" : "failed", save, nullptr); }

private:
    void Append(const char* kind, int save, const SaveSnapshot* s);
    int fd = -1;
    int saves = 0;
};

// Reading, for the test: the states the file may hold after a kill.
struct SaveJournal {
    std::optional<SaveSnapshot> start;
    std::optional<SaveSnapshot> lastLanded;  // the newest save that said it landed
    std::optional<SaveSnapshot> inFlight;    // a save begun and never answered
    std::vector<SaveSnapshot> failedSince;   // saves after lastLanded that said they failed
    int saves = 0;                           // saves begun
    int landed = 0;                          // saves that landed

    static SaveJournal Read(const std::filesystem::path& file);
    // The newest state certainly on disk.
    const std::optional<SaveSnapshot>& committed() const { return lastLanded ? lastLanded : start; }
};

}  // namespace engine::test
