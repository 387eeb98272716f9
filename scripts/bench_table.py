#!/usr/bin/env python3
"""Runs the speed and memory benchmarks of a Release build and prints one
table: each figure beside its goal and, where there is one, its yardstick
with the ratio. Usage: bench_table.py BUILD_DIR"""

import json
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

build = Path(sys.argv[1])


def bench(program, name, repetitions=3):
    """The benchmark's runs as gbench reports them (cpu_time and counters)."""
    out = subprocess.run(
        [str(build / "bench" / program), f"--benchmark_filter=^{name}(/|$)",
         "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
         "--benchmark_report_aggregates_only=false"],
        check=True, capture_output=True, text=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    if not runs:
        raise SystemExit(f"{program} {name}: no runs")
    return runs


def median(runs, key):
    return statistics.median(float(r[key]) for r in runs)


def to_ms(runs):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[runs[0]["time_unit"]]
    return median(runs, "cpu_time") * scale


def start_to_main_screen(runs=5):
    """Whole process, `dovik --headless` until the main screen shows."""
    times = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as data:
            start = time.monotonic()
            game = subprocess.Popen([str(build / "dovik"), "--headless", "--frames", "100000000",
                                     "--data-dir", data], stdout=subprocess.DEVNULL,
                                    stderr=subprocess.PIPE, text=True)
            for line in game.stderr:
                if "Showing screen main" in line:
                    times.append(time.monotonic() - start)
                    break
            game.kill()
            game.wait()
    if not times:
        raise SystemExit("the main screen never showed")
    return statistics.median(times)


rows = []


def row(measure, ours, goal, yardstick=None, unit=""):
    ratio = f"{ours / yardstick:.2f}x" if yardstick else "-"
    rows.append((measure, f"{ours:.3g} {unit}".strip(),
                 f"{yardstick:.3g} {unit}".strip() if yardstick else "-", ratio, goal))


print("Running the benchmarks (a few minutes)...", file=sys.stderr, flush=True)
copy = bench("bare_sdl_bench", "BM_BareFullScreenCopy")
row("Headless, process start to the main screen", start_to_main_screen(), "<= 0.5 s", unit="s")
row("Headless play frame, no read-back", to_ms(bench("game_bench", "BM_MainSceneFrameDuringPlay/1")),
    "<= 0.5 ms", unit="ms")
row("Play frame drawn (software, 540 x 960) / bare full-screen copy",
    to_ms(bench("game_bench", "BM_MainSceneFrameDuringPlay/0")), "<= 1.5x", to_ms(copy), "ms")
row("Peak RSS through three levels / bare SDL2 program",
    median(bench("game_bench", "BM_PeakMemoryThroughThreeLevels", 1), "peak RSS MiB"), "<= 100 MiB",
    median(copy, "peak RSS MiB"), "MiB")
text = bench("text_bench", "BM_TextComponentMeshRebuild")
row("Recolouring a text's mesh, per element",
    1e6 / median(text, "items_per_second"), "<= 0.42 us", unit="us")
row("Recolouring a sliced image's mesh", median(bench("ui_render_bench", "BM_RecolourOneSlicedImage"), "cpu_time") / 1000,
    "-", unit="us")
row("Level list built at start-up (3,200 levels in memory)",
    to_ms(bench("puzzle_bench", "BM_BuildLevelListAtStartUp/3200")), "<= 5 ms", unit="ms")
row("Level set read from disk at start-up (manifest, pack index, level list)",
    to_ms(bench("puzzle_bench", "BM_ReadLevelSetFromDisk")), "<= 5 ms", unit="ms")

header = ("Measure", "Ours", "Yardstick", "Ratio", "Goal")
widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
for r in [header, tuple("-" * w for w in widths)] + rows:
    print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)))
print("\nMeasured in CPU time, medians of three runs (the process start: of five, in wall time). "
      "The window's start and its still-screen CPU are not in this table yet.")
