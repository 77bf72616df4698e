#!/usr/bin/env bash
# Builds an optimised build in build/bench, runs every benchmark of the
# game and prints one table: figure, value, goal, met or not.
#   scripts/bench.sh            everything (a few minutes, most of it the first build)
#   BENCH_STRICT=1 scripts/bench.sh   exits 1 when a goal is not met
#   BENCH_FRAME_RUNS=5 scripts/bench.sh   more runs of the drawn frame (3 by default)
# Wall-clock figures follow the machine's load; the instruction counts per
# fixed step (callgrind) do not, and are the ones to compare run to run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/bench"
out="$build/results"
jobs="${BENCH_JOBS:-4}"

bash "$root/scripts/setup.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLAYANGAN_BUILD_APP=ON -DLAYANGAN_BUILD_TESTS=ON -DLAYANGAN_BUILD_BENCH=ON -DLAYANGAN_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target \
  bench_match bench_step_count bench_match_memory bench_app bench_startup layangan

rm -rf "$out"
mkdir -p "$out"
export TMPDIR="${TMPDIR:-/tmp}"

echo "bench: match fixed step and the scene change (Google Benchmark)"
"$build/bench/bench_match" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.5 --benchmark_out="$out/match.json" --benchmark_out_format=json \
  >"$out/match.txt" 2>&1

echo "bench: instructions per fixed step (callgrind)"
steps=240
for kites in 0 3 10 30 100; do
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/callgrind.$kites" \
    "$build/bench/bench_step_count" --kites "$kites" --steps "$steps" >"$out/callgrind.$kites.log" 2>&1
done

echo "bench: peak memory of a 60 s match with 10 AI kites"
"$build/bench/bench_match_memory" --seconds 60 --ai 10 >"$out/memory.txt" 2>&1

echo "bench: start-up to the first drawn menu frame (Xvfb, software OpenGL)"
xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/app/bench_startup" --runs 7 \
  >"$out/startup.txt" 2>&1
# The same without SDL's search for a sound device, which on a machine
# without one (a build server) takes a good part of start-up.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/app/bench_startup" \
  --runs 7 >"$out/startup-silent.txt" 2>&1

# The drawn frame shares the machine's cores with everything else running
# on it: several runs, the median and the spread. The last run keeps its
# last frame as frame.png, to show what was drawn.
frame_runs="${BENCH_FRAME_RUNS:-3}"
case "$frame_runs" in ''|*[!0-9]*|0) frame_runs=3 ;; esac
echo "bench: drawn match frames at 1280x720 (Xvfb, software OpenGL), $frame_runs runs"
for run in $(seq 1 "$frame_runs"); do
  shot=()
  [ "$run" = "$frame_runs" ] && shot=(--screenshot "$out/frame.png")
  "$build/bench/app/bench_app" --frames 600 "${shot[@]}" >"$out/frames.$run.txt" 2>&1
done

python3 - "$out" "$steps" "$frame_runs" <<'PY'
import datetime, json, os, re, statistics, sys

out, steps, frame_runs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rows = []  # (figure, value, goal, met): met is True, False or None (no goal)

def text(name):
    with open(os.path.join(out, name)) as f:
        return f.read()

def find(pattern, name):
    m = re.search(pattern, text(name))
    if not m:
        sys.exit(f"bench: no figure in {name}:\n{text(name)}")
    return float(m.group(1))

medians = {}
for b in json.load(open(os.path.join(out, "match.json")))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        medians[b["run_name"]] = b

step_us, counts = {}, {}
for kites in (0, 3, 10, 30, 100):
    b = medians[f"BM_MatchFixedStep/{kites}"]
    step_us[kites] = b["cpu_time"]
    fraction = b["step_budget_fraction"] * 100.0
    goal = {3: 1.0, 100: 10.0}.get(kites)
    rows.append((f"match step, {kites} AI kites tangling (share of 8.33 ms)", f"{fraction:.2f} %",
                 f"<= {goal:g} %" if goal else "-", fraction <= goal if goal else None))
    counts[kites] = find(r"(?m)^(?:totals|summary):\s*(\d+)", f"callgrind.{kites}") / steps
    rows.append(("  instructions per step (callgrind)", f"{counts[kites]:,.0f}",
                 "- (compare run to run)", None))

def slope(values):
    xs = [k for k in values if k > 0]
    mx = sum(xs) / len(xs)
    my = sum(values[k] for k in xs) / len(xs)
    return sum((k - mx) * (values[k] - my) for k in xs) / sum((k - mx) ** 2 for k in xs)

ratio = step_us[100] / step_us[10]
rows.append(("match step cost per AI kite (fit over 3..100)", f"{slope(step_us):.2f} us", "-", None))
# Linear growth with a fixed part gives a little under 10; the wall clock
# gets 10 % for noise, the instruction counts below get none.
rows.append(("match step time, 100 / 10 AI kites", f"{ratio:.2f}", "<= 11 (linear, noisy)", ratio <= 11.0))
cratio = counts[100] / counts[10]
rows.append(("instructions per AI kite per step (fit over 3..100)", f"{slope(counts):,.0f}", "-", None))
rows.append(("instructions per step, 100 / 10 AI kites", f"{cratio:.2f}", "<= 10 (linear)",
             cratio <= 10.0))

ratios = [find(r"ratio to the 120 fps target ([0-9.]+)", f"frames.{run}.txt")
          for run in range(1, frame_runs + 1)]
fps_ratio = statistics.median(ratios)
rows.append((f"drawn match frame 1280x720, ratio to 120 fps (median of {frame_runs})",
             f"{fps_ratio:.3f}", ">= 1.0", fps_ratio >= 1.0))
rows.append(("  spread of the runs (lowest to highest)", f"{min(ratios):.3f}-{max(ratios):.3f}",
             "-", None))
startup = find(r"median of \d+ runs ([0-9.]+) ms", "startup.txt")
rows.append(("start-up to the first drawn menu frame", f"{startup:.0f} ms", "<= 300 ms", startup <= 300.0))
change = medians["BM_MenuToMatchSceneChange/manual_time"]["real_time"]
menu = medians["BM_MenuSceneFirstFrame/manual_time"]["real_time"]
rows.append(("  of it: menu scene built and first frame (headless)", f"{menu:.1f} ms", "-", None))
silent = find(r"median of \d+ runs ([0-9.]+) ms", "startup-silent.txt")
rows.append(("  start-up without the search for a sound device", f"{silent:.0f} ms", "-", None))
rows.append(("scene change menu to match, no loading waits", f"{change:.1f} ms", "-", None))
rss = find(r"(?m)^peak RSS ([0-9.]+) MB", "memory.txt")
rows.append(("peak RSS, 60 s match with 10 AI kites (headless)", f"{rss:.1f} MB", "<= 80 MB", rss <= 80.0))
drawn = max(find(r"peak RSS of the largest process ([0-9.]+) MB", f"frames.{run}.txt")
            for run in range(1, frame_runs + 1))
rows.append(("  desktop game drawing the match (software GL in it)", f"{drawn:.1f} MB", "-", None))

def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for entry in f:
                if entry.startswith("model name"):
                    return entry.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown CPU"

w = [max(len(r[i]) for r in rows + [("figure", "value", "goal")]) for i in range(3)]
line = f"{'figure':<{w[0]}}  {'value':>{w[1]}}  {'goal':<{w[2]}}  met"
print()
print(f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC, {os.cpu_count()} cores "
      f"(nproc {len(os.sched_getaffinity(0))}), {cpu_model()}")
print()
print(line)
print("-" * len(line))
unmet = 0
for figure, value, goal, met in rows:
    mark = "-" if met is None else ("yes" if met else "NO")
    unmet += met is False
    print(f"{figure:<{w[0]}}  {value:>{w[1]}}  {goal:<{w[2]}}  {mark}")
load = os.getloadavg()
print(f"\nload average {load[0]:.1f} (1 min), {load[2]:.1f} (15 min) on {os.cpu_count()} cores; "
      "wall-clock figures follow it, the instruction counts do not.")
print(f"goals not met: {unmet}")
with open(os.path.join(out, "unmet"), "w") as f:
    f.write(str(unmet))
PY

if [ "${BENCH_STRICT:-0}" = "1" ] && [ "$(cat "$out/unmet")" != "0" ]; then
  exit 1
fi
