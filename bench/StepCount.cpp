// Runs N fixed steps of the benchmark sky (bench/TangleSky.h) with a given
// number of AI kites, collecting under callgrind only while the steps run,
// so that callgrind's total divided by N is the instruction count of one
// step: repeatable for the same binary, unlike a wall-clock time.
//   valgrind --tool=callgrind --collect-atstart=no bench_step_count --kites 10 --steps 240
// Without valgrind it just runs, and prints what it did.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/TangleSky.h"

int main(int argc, char** argv) {
    int kites = 10;
    int steps = 240;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--kites" && value >= 0) {
            kites = value;
        } else if (flag == "--steps" && value > 0) {
            steps = value;
        } else {
            std::fprintf(stderr, "usage: bench_step_count [--kites N>=0] [--steps N>0]\n");
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: bench_step_count [--kites N>=0] [--steps N>0]\n");
        return 2;
    }
    bench::TangleSky sky(kites);
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < steps; ++i) sky.Step();
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("bench_step_count: %d AI kites (%d in the sky), %d steps, %ld duels\n", kites,
                sky.kites(), steps, sky.duels());
    return 0;
}
