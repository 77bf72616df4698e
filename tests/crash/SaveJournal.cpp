/*
 * Turns the tracked keys of a store into comparable text and keeps a journal of those snapshots as
 * JSON lines. The driver's writer appends a line before and after each save, and Read later
 * replays the lines in order to work out which states the save file may hold. Both sides share one
 * snapshot format, so a state from the journal and one taken from the reopened save compare with
 * plain equality.
 */
#include "tests/crash/SaveJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>

#include "engine/store/PreferenceStore.h"

namespace engine::test {
namespace {

// Hex keeps arbitrary bytes valid inside the JSON line, as dump throws on text that is not UTF-8.
// The loop takes unsigned char so that a byte such as 0xff gives "ff" and not a negative number.
std::string Hex(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
    return out;
}

}  // namespace

const std::vector<std::string>& TrackedSaveKeys() {
    static const std::vector<std::string> keys = {
        "PlayerCoins",  "PlayerDiamonds", "SelectedSkin", "SelectedBenang", "SelectedEkor",
        "UnlockedSkins", "NextDiamondAdsTime", "level", "AudioMuted", "SavedLanguage",
        "DriverSaves",  "DriverMirror",   "DriverNote",
    };
    return keys;
}

SaveSnapshot TakeSnapshot(const PreferenceStore& store) {
    SaveSnapshot s;
    for (const std::string& k : TrackedSaveKeys()) {
        if (!store.HasKey(k)) continue;
        // A value reads the same whatever the default only when it has that type.
        if (store.GetInt(k, 0) == store.GetInt(k, 1)) {
            s[k] = fmt::format("i:{}", store.GetInt(k, 0));
        } else if (const float f = store.GetFloat(k, 0.0f); f == store.GetFloat(k, 1.0f)) {
            // The bit pattern is compared instead of a rounded decimal: 1.0f becomes "f:3f800000".
            uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof(bits));
            s[k] = fmt::format("f:{:08x}", bits);
        } else if (store.GetString(k, "\x01") == store.GetString(k, "\x02")) {
            s[k] = "s:" + Hex(store.GetString(k));
        } else {
            s[k] = "?";  // present but no type reads it
        }
    }
    return s;
}

std::string DescribeSnapshot(const SaveSnapshot& snapshot) {
    std::string out = "{";
    for (const auto& [k, v] : snapshot) {
        out += fmt::format(" {}={}", k, v.size() > 40 ? v.substr(0, 40) + "..." : v);
    }
    return out + " }";
}

SaveJournalWriter::SaveJournalWriter(const std::filesystem::path& file) {
    fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

SaveJournalWriter::~SaveJournalWriter() {
    if (fd >= 0) close(fd);
}

void SaveJournalWriter::Append(const char* kind, int save, const SaveSnapshot* s) {
    if (fd < 0) return;
    nlohmann::json line = {{"kind", kind}, {"save", save}};
    if (s != nullptr) line["keys"] = *s;
    const std::string text = line.dump() + "\n";
    size_t done = 0;
    // write may take only part of the line, so the rest is sent from where it stopped.
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
    fdatasync(fd);
}

// Start, pending 1, done 1, pending 2 gives lastLanded 1, inFlight 2, saves 2 and landed 1. A
// following failed 2 would move that snapshot to failedSince and clear inFlight.
SaveJournal SaveJournal::Read(const std::filesystem::path& file) {
    SaveJournal j;
    std::ifstream in(file);
    std::map<int, SaveSnapshot> pending;
    std::string text;
    while (std::getline(in, text)) {
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) continue;  // torn by the kill
        const std::string kind = line.value("kind", "");
        const int save = line.value("save", 0);
        if (kind == "start") {
            j.start = line["keys"].get<SaveSnapshot>();
        } else if (kind == "pending") {
            pending[save] = line["keys"].get<SaveSnapshot>();
            j.inFlight = pending[save];
            ++j.saves;
        } else if (kind == "done" || kind == "failed") {
            if (kind == "done" && pending.count(save) > 0) {
                j.lastLanded = pending[save];
                // A landed save replaces the states before it, so earlier failures are no longer
                // possible contents.
                j.failedSince.clear();
                ++j.landed;
            } else if (pending.count(save) > 0) {
                j.failedSince.push_back(pending[save]);
            }
            j.inFlight.reset();
        }
    }
    return j;
}

}  // namespace engine::test
