#!/usr/bin/env python3
"""Runs the speed and memory benchmarks of a Release build and prints one
table: each figure beside its goal and, where there is one, its yardstick
with the ratio. Usage: bench_table.py BUILD_DIR"""

import contextlib
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

build = Path(sys.argv[1])


def bench(program, name, repetitions=3, env=None):
    """The benchmark's runs as gbench reports them (cpu_time and counters)."""
    out = subprocess.run(
        [str(build / "bench" / program), f"--benchmark_filter=^{name}(/|$)",
         "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
         "--benchmark_report_aggregates_only=false"],
        check=True, capture_output=True, text=True, env=env).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    if not runs:
        raise SystemExit(f"{program} {name}: no runs")
    for failed in (r for r in runs if r.get("error_occurred")):
        raise SystemExit(f"{program} {name}: {failed.get('error_message', 'failed')}")
    return runs


def median(runs, key):
    return statistics.median(float(r[key]) for r in runs)


def to_ms(runs):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[runs[0]["time_unit"]]
    return median(runs, "cpu_time") * scale


def start_to_line(command, line_part, what, env=None, runs=5, game=True):
    """Whole process, wall time from its start until its stderr shows
    `line_part`; the median of `runs` runs, the game's each on a fresh data
    folder."""
    times = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as data:
            start = time.monotonic()
            program = subprocess.Popen(command + (["--data-dir", data] if game else []), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.PIPE, text=True, env=env)
            for line in program.stderr:
                if line_part in line:
                    times.append(time.monotonic() - start)
                    break
            program.kill()
            program.wait()
    if not times:
        raise SystemExit(f"{what} never showed")
    return statistics.median(times)


def headless_game(frames=100000000):
    return [str(build / "dovik"), "--headless", "--frames", str(frames)]


def start_to_main_screen():
    """Whole process, `dovik --headless` until the main screen shows."""
    return start_to_line(headless_game(), "Showing screen main", "the main screen")


def shows_main_screen(frames):
    """Whether a headless run of `frames` frames gets to the main screen."""
    with tempfile.TemporaryDirectory() as data:
        err = subprocess.run(headless_game(frames) + ["--data-dir", data], stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True, timeout=120).stderr
    return "Showing screen main" in err


def frames_to_main_screen():
    """The fewest headless frames that reach the main screen (the worker
    threads' pace moves it a little from run to run)."""
    low, high = 0, 1
    while not shows_main_screen(high):
        low, high = high, high * 2
        if high > 1 << 20:
            raise SystemExit("the main screen never showed headless")
    while high - low > 1:
        middle = (low + high) // 2
        low, high = (low, middle) if shows_main_screen(middle) else (middle, high)
    return high


def at_line(command, line_part, what, measure, env=None, game=True):
    """`measure(pid)` of the process once its stderr shows `line_part` (a
    fresh data folder for the game: no server address set)."""
    with tempfile.TemporaryDirectory() as data:
        program = subprocess.Popen(command + (["--data-dir", data] if game else []), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True, env=env)
        try:
            for line in program.stderr:
                if line_part in line:
                    return measure(program.pid)
        finally:
            program.kill()
            program.wait()
    raise SystemExit(f"{what} never showed")


def shared_libraries(pid):
    with open(f"/proc/{pid}/maps") as maps:
        paths = {m.split(None, 5)[5].strip() for m in maps if len(m.split(None, 5)) == 6}
    return len({p for p in paths if p.endswith(".so") or ".so." in Path(p).name})


def libraries_at_line(command, line_part, what, env=None, game=True):
    """Shared libraries mapped into the process once its stderr shows `line_part`."""
    return at_line(command, line_part, what, shared_libraries, env, game)


def peak_rss_mib(pid):
    """VmHWM of the process, from /proc/PID/status."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise SystemExit(f"process {pid} has no VmHWM")


def headless_rows():
    frames = frames_to_main_screen()
    bare = [str(build / "bench" / "bare_sdl_frames"), str(frames)]
    row(f"Headless, process start to the main screen ({frames} frames) / bare SDL2 presenting as many",
        start_to_main_screen(), "<= 4x", start_to_line(bare, "Presented", "the bare frames", game=False), "s")
    row("Shared libraries loaded at start, no server set (headless main screen) / bare SDL2 headless",
        libraries_at_line(headless_game(), "Showing screen main", "the main screen"), "<= 80",
        libraries_at_line(bare + ["--hold"], "Presented", "the bare frames", game=False))


@contextlib.contextmanager
def x_display():
    """The X display for the window rows: $DISPLAY, else an Xvfb of our own,
    stopped afterwards; None when there is neither."""
    if os.environ.get("DISPLAY"):
        yield os.environ["DISPLAY"]
        return
    if not shutil.which("Xvfb"):
        yield None
        return
    # Xvfb picks a free display number and writes it to the pipe once it is up.
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "540x960x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    try:
        yield f":{number}" if number else None
    finally:
        xvfb.terminate()
        xvfb.wait()


def cpu_seconds(pid):
    """utime + stime of the whole process, from /proc/PID/stat."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_percent(pid, span):
    """% of one core that the process takes over the next `span` seconds."""
    cpu, wall = cpu_seconds(pid), time.monotonic()
    time.sleep(span)
    return 100 * (cpu_seconds(pid) - cpu) / (time.monotonic() - wall)


def window_cpu(env, line_part="Showing screen main", settle=3.0, span=5.0):
    """% of one core that the window takes on a fresh player's screen once
    its stderr shows `line_part`, measured over `span` seconds once it has
    settled."""
    with tempfile.TemporaryDirectory() as data:
        game = subprocess.Popen([str(build / "dovik"), "--data-dir", data], stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True, env=env)
        shown = threading.Event()

        def watch():
            # Read to the end, so that the game never blocks on a full pipe.
            for line in game.stderr:
                if line_part in line:
                    shown.set()

        threading.Thread(target=watch, daemon=True).start()
        try:
            # On a first start the main screen waits for the app-open ad,
            # which gives up after 30 s with no close.
            if not shown.wait(60):
                raise SystemExit(f"\"{line_part}\" never showed in the window")
            time.sleep(settle)
            return cpu_percent(game.pid, span)
        finally:
            game.terminate()
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()


def window_rows():
    with x_display() as display:
        if not display:
            notes.append("The window rows are left out: no X display and no Xvfb to start one.")
            return
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        row("Shared libraries loaded at start, no server set (window main screen) / bare SDL2 window",
            libraries_at_line([str(build / "dovik")], "Showing screen main", "the window's main screen", env),
            "-", libraries_at_line([str(build / "bench" / "bare_sdl_window"), "--hold"], "First frame shown",
                                       "the bare window's frame", env, game=False))
        row("Window, process start to the first frame / bare SDL2 window",
            start_to_line([str(build / "dovik")], "[Window] First frame shown", "the window's first frame", env),
            "<= 1.3x", start_to_line([str(build / "bench" / "bare_sdl_window")], "First frame shown",
                                     "the bare window's frame", env, game=False), "s")
        # The app-open ad stands still, waiting for its close, once its count
        # and its tick have played (about 20 s in; it gives up at 30 s).
        row("CPU of a still screen in the window (the app-open ad, 20 s in)",
            window_cpu(env, "[Window] First frame shown", settle=20.0), "<= 10%", unit="%")
        # A fresh player's main screen is the first-run room, whose snow and
        # curtains move, under the app-open ad: not still, but what shows.
        row("CPU of the window's main screen on first start (first-run room, moving)",
            window_cpu(env), "-", unit="%")
        # The game's own window and frame loop, played by game_window_bench
        # through the pointer and the windows' buttons; the bare window
        # stands still after its one frame.
        bare_window = [str(build / "bench" / "bare_sdl_window"), "--hold"]
        pulse = bench("game_window_bench", "BM_WindowCpuWithHintPulse", 1, env)
        row("CPU of a level screen with the hint pulse running, window (level 2, 10 s) / bare SDL2 window",
            median(pulse, "CPU %"), "<= 10%",
            at_line(bare_window, "First frame shown", "the bare window's frame", lambda pid: cpu_percent(pid, 10),
                    env, game=False), "%")
        row(f"  frames drawn in those 10 s, of {median(pulse, 'frames'):.0f} run", median(pulse, "frames drawn"), "-")
        session = bench("game_window_bench", "BM_WindowPeakMemoryThroughThreeLevels", 1, env)
        if median(session, "levels completed") < 3:
            raise SystemExit("game_window_bench did not complete three levels")
        row("Peak RSS, window session through the first run + 3 levels / bare SDL2 window",
            median(session, "peak RSS MiB"), "<= 140 MiB",
            at_line(bare_window, "First frame shown", "the bare window's frame", peak_rss_mib, env, game=False),
            "MiB")


rows = []
notes = []


def row(measure, ours, goal, yardstick=None, unit=""):
    ratio = f"{ours / yardstick:.2f}x" if yardstick else "-"
    # A yardstick of nothing (an idle window's CPU) is still shown.
    rows.append((measure, f"{ours:.3g} {unit}".strip(),
                 f"{yardstick:.3g} {unit}".strip() if yardstick is not None else "-", ratio, goal))


print("Running the benchmarks (a few minutes)...", file=sys.stderr, flush=True)
copy = bench("bare_sdl_bench", "BM_BareFullScreenCopy")
headless_rows()
window_rows()
row("Headless play frame, no read-back", to_ms(bench("game_bench", "BM_MainSceneFrameDuringPlay/1")),
    "<= 0.5 ms", unit="ms")
row("Play frame drawn (software, 540 x 960) / bare full-screen copy",
    to_ms(bench("game_bench", "BM_MainSceneFrameDuringPlay/0")), "<= 1.5x", to_ms(copy), "ms")
three_levels = bench("game_bench", "BM_PeakMemoryThroughThreeLevels", 1)
if median(three_levels, "levels completed") < 3:
    raise SystemExit("game_bench did not complete three levels")
row("Peak RSS headless through three levels / bare SDL2 program", median(three_levels, "peak RSS MiB"),
    "<= 80 MiB", median(copy, "peak RSS MiB"), "MiB")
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
print("\nMeasured in CPU time, medians of three runs (the process starts: of five, in wall time; the window's "
      "CPU: utime + stime over 5 s in % of one core, the software GL's threads included; on the level with the hint "
      "pulse over 10 s, measured in the benchmark's own process).")
for note in notes:
    print(note)
