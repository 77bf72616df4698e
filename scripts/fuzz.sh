#!/usr/bin/env bash
# Fuzzes the save loader and the content loaders with libFuzzer (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer) for SECONDS each (60 by
# default). Installs clang and its fuzzer runtime on first use. A crash or
# a broken promise (a damaged save changed, a loader throwing) stops the
# target; the input that did it is kept in build/fuzz/findings/<target>/
# and printed, and the command exits 1. Replay one with
#   build/fuzz/fuzz/fuzz_<target> FILE
# and turn it into a case of tests/crash/FuzzFindingsTest.cpp.
#   scripts/fuzz.sh [seconds] [target...]     (targets: save content menu)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [seconds] [target...]   (targets: save content menu)" >&2
  exit 2
fi
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save content menu)

"$root/scripts/setup.sh" clang libclang-rt-dev

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLAYANGAN_FUZZ=ON \
  -DLAYANGAN_BUILD_TESTS=OFF -DLAYANGAN_BUILD_APP=OFF -DLAYANGAN_BUILD_BENCH=OFF
jobs="$(nproc 2>/dev/null || echo 4)"
[ "$jobs" -le 4 ] || jobs=4
cmake --build "$build" --parallel "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  if [ "$t" = content ] || [ "$t" = menu ]; then
    # The target writes one seed per shipped file it knows, led by its selector byte.
    export LAYANGAN_FUZZ_SEEDS="$corpus"
  else
    printf '\001\000\000' > "$corpus/good-save"        # the good save, untouched
    printf '\002\100\000' > "$corpus/cut-save"         # the good save cut to 64 bytes
    printf '\000SQLite format 3\000' > "$corpus/header"
  fi
  echo "fuzz: $t for $seconds s"
  if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" 2> "$build/fuzz-$t.log"; then
    failed=1
    echo "fuzz: $t found a fault; the input is in $findings/:" >&2
    ls -1 "$findings" >&2
    tail -n 40 "$build/fuzz-$t.log" >&2
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz-$t.log" || true
  fi
done
exit "$failed"
