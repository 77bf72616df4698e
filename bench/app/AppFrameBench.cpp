// Frames per second of the desktop game drawing scene 1 at 1280x720 in a
// virtual X server with software OpenGL, without frame pacing, printed as
// the ratio to the game's 120 fps target. Run it through the build target
// bench_app_fps, best from an optimised build. Also prints the peak
// resident memory of the largest process of the run, and can keep the last
// frame as a PNG to show what was drawn.
//   bench_app [--frames N] [--app PATH] [--screenshot FILE]
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

int main(int argc, char** argv) {
    int frames = 600;
    std::string app = LAYANGAN_APP_EXE;
    std::string screenshot;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--frames") {
            frames = std::atoi(argv[i + 1]);
        } else if (flag == "--app") {
            app = argv[i + 1];
        } else if (flag == "--screenshot") {
            screenshot = argv[i + 1];
        } else {
            std::fprintf(stderr,
                         "usage: bench_app [--frames N] [--app PATH] [--screenshot FILE]\n");
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: bench_app [--frames N] [--app PATH] [--screenshot FILE]\n");
        return 2;
    }
    if (frames <= 0) frames = 600;
    std::string cmd = "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' '" + app +
                      "' --scene 1 --size 1280x720 --seed 1 --uncapped --frames " +
                      std::to_string(frames) + " --data-dir \"${TMPDIR:-/tmp}/layangan-bench\"";
    if (!screenshot.empty()) cmd += " --screenshot '" + screenshot + "'";
    cmd += " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) {
        std::perror("bench_app");
        return 1;
    }
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    // The game's closing line: "layangan: N frames in S s, F fps (R of the 120 fps target)".
    const std::regex line(R"(layangan: (\d+) frames in ([0-9.]+) s, ([0-9.]+) fps)");
    std::smatch m;
    if (status != 0 || !std::regex_search(output, m, line)) {
        std::fprintf(stderr, "bench_app: the game did not finish (status %d):\n%s", status,
                     output.c_str());
        return 1;
    }
    const double fps = std::stod(m[3].str());
    std::printf("scene 1 at 1280x720, software OpenGL: %s frames in %s s\n", m[1].str().c_str(),
                m[2].str().c_str());
    std::printf("fps %.1f, ratio to the 120 fps target %.3f\n", fps, fps / 120.0);
    // The largest process of the run, the game or its X server: what the
    // desktop game takes when it draws, next to the headless figure.
    rusage children{};
    if (getrusage(RUSAGE_CHILDREN, &children) == 0) {
        std::printf("peak RSS of the largest process %.1f MB\n",
                    static_cast<double>(children.ru_maxrss) / 1024.0);
    }
    return 0;
}
