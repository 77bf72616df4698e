// The game killed with SIGKILL at random moments of the menus and of
// matches, many times over one save folder: after every kill the save holds
// exactly what the last landed save wrote, or all of the save in flight,
// and the game starts again on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "tests/crash/SaveJournal.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Holds a child process and the read end of its output pipe. Both stay -1 when the pipe could not
// be made, and a failed fork leaves pid at -1 too, so the caller must check pid before using it.
// Closing out and reaping pid are the caller's job.
struct Driver {
    pid_t pid = -1;
    int out = -1;  // the driver's stdout
};

Driver StartDriver(const fs::path& data, const fs::path& journal, const fs::path& errors, uint64_t seed,
                   int scene, long frames) {
    Driver d;
    int fds[2];
    // Both ends close on exec. The copy that dup2 puts on stdout does not carry that flag, so it
    // is the one pipe end the driver keeps.
    if (pipe2(fds, O_CLOEXEC) != 0) return d;
    std::vector<std::string> args = {LAYANGAN_CRASH_DRIVER,
                                     "--data", data.string(),
                                     "--content", (fs::path(LAYANGAN_SOURCE_DIR) / "content").string(),
                                     "--journal", journal.string(),
                                     "--seed", std::to_string(seed),
                                     "--scene", std::to_string(scene),
                                     "--frames", std::to_string(frames)};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change or go away before the exec.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string errorFile = errors.string();
    // The argument strings and the error path are built before the fork, which leaves the child
    // only dup2, open, execv and _exit to call.
    d.pid = fork();
    if (d.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and stdio buffers copied
        // from the test process, and the test sees the pipe close with no "ready".
        _exit(127);
    }
    // With the parent's write end closed, read returns 0 once the driver is gone; left open,
    // WaitReady would sit out its whole timeout instead.
    close(fds[1]);
    d.out = fds[0];
    return d;
}

// True once the driver printed "ready"; false when it ended or stayed silent.
bool WaitReady(int fd) {
    std::string seen;
    char buffer[64];
    // The text is gathered across reads because one read may end mid-word, such as "rea" and then
    // "dy\n". The 60 seconds of poll apply to each wait for more output, not to the whole start.
    while (seen.find("ready\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) return false;
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n <= 0) return false;
        seen.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Looks for the mark that a save set aside as unreadable carries in its name.
bool HasDamagedCopy(const fs::path& dir) {
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

// Gives each test a fresh folder with one data directory in it. The store is a process-wide
// singleton, so it is closed before and after each test and the test process never holds the save
// open while a driver runs.
class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        PreferenceStore::Close();
        fs::create_directories(data());
    }
    void TearDown() override {
        PreferenceStore::Close();
        Log::SetStderrEnabled(true);
    }
    fs::path data() const { return dir.path() / "data"; }
    fs::path saveFile() const { return data() / PreferenceStore::kFileName; }

    // Opens the save as the game would and reads the tracked keys.
    SaveSnapshot Reopen(bool& clean) {
        // The capture has to exist before Open, or errors logged while opening would be missed.
        LogCapture log;
        PreferenceStore& store = PreferenceStore::Open(saveFile());
        clean = store.IsPersistent();
        for (const LogLine& line : log.Lines()) {
            if (line.level == LogLevel::Error) {
                clean = false;
                ADD_FAILURE() << "reopening the save logged: " << line.text;
            }
        }
        SaveSnapshot s = TakeSnapshot(store);
        PreferenceStore::Close();
        return s;
    }

    TempDir dir;
};

TEST_F(CrashSafetyTest, KilledAnywhereInMenusOrMatchesTheSaveHoldsOneWholeSave) {
    constexpr int kTrials = 28;
    std::optional<SaveSnapshot> previous;  // what the last check found on disk
    int landedSaves = 0;
    int killsDuringASave = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const int scene = trial % 2;  // the menus, then a match
        const fs::path journal = dir.path() / ("journal-" + std::to_string(trial) + ".log");
        const fs::path errors = dir.path() / ("driver-" + std::to_string(trial) + ".err");
        Driver d = StartDriver(data(), journal, errors, 1000 + trial, scene, 0);
        // This must stay ahead of the kill below: kill with pid -1 signals every process the user
        // may signal.
        ASSERT_GT(d.pid, 0);
        const bool ready = WaitReady(d.out);
        // Spread over the first moments of play, a little past the start
        // and up to many saves in; the wait only picks the moment.
        std::this_thread::sleep_for(std::chrono::milliseconds((trial * 37) % 450));
        kill(d.pid, SIGKILL);
        close(d.out);
        int status = 0;
        // Reaping comes before the other checks, so a failed trial leaves no zombie, and the
        // journal and the save are read only when the driver can no longer write to them.
        ASSERT_EQ(waitpid(d.pid, &status, 0), d.pid);
        ASSERT_TRUE(ready) << "the game did not start on the save:\n" << ReadText(errors);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the driver ended by itself, status " << status << ":\n" << ReadText(errors);

        const SaveJournal j = SaveJournal::Read(journal);
        ASSERT_TRUE(j.start.has_value()) << "no journal";
        if (previous) {
            EXPECT_EQ(*j.start, *previous) << "the game started on other data than the save held";
        }
        bool clean = false;
        const SaveSnapshot now = Reopen(clean);
        EXPECT_TRUE(clean);
        // committed() falls back to the start snapshot, checked above, when no save landed in this
        // trial. Saves that reported failure since then are accepted as well as the one in flight.
        std::vector<SaveSnapshot> allowed = {*j.committed()};
        if (j.inFlight) allowed.push_back(*j.inFlight);
        allowed.insert(allowed.end(), j.failedSince.begin(), j.failedSince.end());
        const bool matches = std::find(allowed.begin(), allowed.end(), now) != allowed.end();
        EXPECT_TRUE(matches) << "the save holds " << DescribeSnapshot(now) << "\nlast landed "
                             << DescribeSnapshot(*j.committed()) << "\nin flight "
                             << (j.inFlight ? DescribeSnapshot(*j.inFlight) : "none");
        landedSaves += j.landed;
        if (j.inFlight) ++killsDuringASave;
        // The next driver must start on what was really found on disk, which may be the save in
        // flight and not the last landed one.
        previous = now;
    }
    // One check at the end covers all trials because they share the same data folder.
    EXPECT_FALSE(HasDamagedCopy(data())) << "a kill damaged the save";
    EXPECT_GT(landedSaves, kTrials) << "too few saves to mean anything";
    std::cout << "crash: " << kTrials << " kills, " << landedSaves << " saves landed, "
              << killsDuringASave << " kills during a save\n";

    // And after all that, a whole session runs to its end on the same save.
    const fs::path journal = dir.path() / "journal-last.log";
    const fs::path errors = dir.path() / "driver-last.err";
    Driver d = StartDriver(data(), journal, errors, 77, 0, 600);
    ASSERT_GT(d.pid, 0);
    EXPECT_TRUE(WaitReady(d.out));
    int status = 0;
    // The pipe stays open until the driver has ended, so that a late print cannot stop it with
    // SIGPIPE.
    ASSERT_EQ(waitpid(d.pid, &status, 0), d.pid);
    close(d.out);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(errors);
    const SaveJournal j = SaveJournal::Read(journal);
    ASSERT_TRUE(j.start.has_value());
    // previous is set here, since each trial that gets past its assertions stores it.
    EXPECT_EQ(*j.start, *previous);
    bool clean = false;
    // After a normal exit only the committed snapshot is accepted, with no allowance for a save in
    // flight or a failed one.
    EXPECT_EQ(Reopen(clean), *j.committed());
    EXPECT_TRUE(clean);
}

}  // namespace
}  // namespace engine::test
