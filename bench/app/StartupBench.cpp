// Start-up of the desktop game to its first drawn menu frame, as the player
// waits for it: from starting the process to the game's line saying that
// the first frame is on screen (--report-first-frame), under the X server
// this program is run in (xvfb-run) with software OpenGL. One untimed run
// warms the file cache; the median of the timed runs is printed.
//   xvfb-run -a -s "-screen 0 1280x720x24" bench_startup [--runs N] [--app PATH]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Milliseconds from starting the game to its first-frame line; -1 when it
// failed. `inGame` gets the game's own figure (from before its main).
double TimeOneStart(const std::string& app, const std::string& dataDir, double& inGame) {
    int out[2];
    if (pipe(out) != 0) return -1.0;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return -1.0;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(app.c_str(), app.c_str(), "--scene", "0", "--frames", "1", "--size", "1280x720",
              "--seed", "1", "--report-first-frame", "--data-dir", dataDir.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    double took = -1.0;
    char line[1024];
    while (in && std::fgets(line, sizeof line, in)) {
        double ms = 0.0;
        if (took < 0.0 && std::sscanf(line, "layangan: first frame drawn %lf ms", &ms) == 1) {
            took =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            inGame = ms;
        }
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return took;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::string app = LAYANGAN_APP_EXE;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--runs" && std::atoi(argv[i + 1]) > 0) {
            runs = std::atoi(argv[i + 1]);
        } else if (flag == "--app") {
            app = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: bench_startup [--runs N] [--app PATH]\n");
            return 2;
        }
    }
    if (argc % 2 == 0 || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "usage: xvfb-run -a bench_startup [--runs N] [--app PATH]\n");
        return 2;
    }
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const char* tmp = std::getenv("TMPDIR");
    const std::string dataDir = std::string(tmp && *tmp ? tmp : "/tmp") + "/layangan-bench";
    std::vector<double> total, inGame;
    for (int i = 0; i <= runs; ++i) {
        double own = 0.0;
        const double ms = TimeOneStart(app, dataDir, own);
        if (ms < 0.0) {
            std::fprintf(stderr, "bench_startup: %s did not draw its first frame\n", app.c_str());
            return 1;
        }
        if (i == 0) continue;  // warms the file cache
        total.push_back(ms);
        inGame.push_back(own);
    }
    std::printf(
        "start-up to the first drawn menu frame: median of %d runs %.1f ms "
        "(%.1f ms of it after the game's libraries were loaded)\n",
        runs, Median(total), Median(inGame));
    return 0;
}
