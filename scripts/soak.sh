#!/usr/bin/env bash
# Plays the whole game headless for MINUTES simulated minutes (30 by
# default) of random input from SEED (7 by default), built with
# AddressSanitizer and UndefinedBehaviorSanitizer. Fails on any sanitizer
# report, any unexpected error line, or a frame doing far too much work.
#   scripts/soak.sh [minutes] [seed]
# LAYANGAN_SOAK_BUILD_DIR chooses the build folder (build/soak by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-30}"
seed="${2:-7}"
if ! [[ "$minutes" =~ ^[0-9]+([.][0-9]+)?$ && "$seed" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/soak.sh [minutes] [seed]   (numbers: minutes may have a fraction)" >&2
  exit 2
fi
"$root/scripts/setup.sh"

build="${LAYANGAN_SOAK_BUILD_DIR:-$root/build/soak}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLAYANGAN_SANITIZE=ON \
  -DLAYANGAN_BUILD_BENCH=OFF -DLAYANGAN_BUILD_APP=OFF
cmake --build "$build" --target soak_tests --parallel "$(( $(nproc 2>/dev/null || echo 4) < 4 ? $(nproc 2>/dev/null || echo 4) : 4 ))"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
echo "soak: $minutes simulated minutes, seed $seed"
LAYANGAN_SOAK_MINUTES="$minutes" LAYANGAN_SOAK_SEED="$seed" \
  "$build/tests/soak/soak_tests" --gtest_filter='SoakTest.TheRequestedSession*'
