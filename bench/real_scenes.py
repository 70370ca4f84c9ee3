#!/usr/bin/env python3
"""The game's own scenes in a real window under Xvfb, as a player starts them: launch to the first presented frame
with an empty picture cache (cold) and with the cache a run before left (warm), the CPU that paced play costs per
second, and the peak memory. Prints a Markdown table; measures, never judges.

    python3 bench/real_scenes.py [--binary build/app/catdays] [--runs 7] [--seconds 10] [--scenes 00_LogoScene,...]

Launch time is taken just before the process is started, against the first present the game prints (--stats).
Paced CPU is (user+sys of a run of N seconds − that of a one-frame run) / N, so start-up is not counted.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    for n in range(70, 100):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            # -noreset: otherwise the server resets whenever its last client leaves, and a client that connects
            # right after waits for the reset.
            p = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "720x1280x24", "-nolisten", "tcp", "-noreset"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                    return p, f":{n}"
                time.sleep(0.05)
            p.kill()
    sys.exit("no free display for Xvfb")


def run(binary, env, scene, frames, paced, timed=False):
    cmd = [binary, "--scene", scene, "--frames", str(frames), "--stats", "--renderer", "software"]
    if not paced:
        cmd.append("--unpaced")
    if timed:
        cmd = ["/usr/bin/time", "-f", "TIME %U %S %M"] + cmd
    t0 = time.time() * 1000
    p = subprocess.run(cmd, env=env, capture_output=True, text=True)
    first = re.search(r"first_present_unix_ms=(\d+)", p.stdout)
    out = {"launch_ms": float(first.group(1)) - t0 if first else None}
    if timed:
        m = re.search(r"TIME ([\d.]+) ([\d.]+) (\d+)", p.stderr)
        out["cpu_s"] = float(m.group(1)) + float(m.group(2))
        out["rss_mib"] = int(m.group(3)) / 1024
    return out


def med(xs, fmt):
    xs = [x for x in xs if x is not None]
    return f"{fmt % statistics.median(xs)} ({fmt % min(xs)}–{fmt % max(xs)})" if xs else "n/a"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default="build/app/catdays")
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--scenes", default="00_LogoScene,01_MenuScene,Day03,Day12")
    a = ap.parse_args()
    xvfb, display = start_xvfb()
    cache = tempfile.mkdtemp(prefix="catdays-bench-cache-")
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", CATDAYS_CACHE_DIR=cache)
    rows = []
    try:
        for scene in a.scenes.split(","):
            cold, warm = [], []
            run(a.binary, env, scene, 1, False)  # the files in the page cache, as on a second start
            for _ in range(a.runs):
                shutil.rmtree(cache, ignore_errors=True)
                os.makedirs(cache)
                cold.append(run(a.binary, env, scene, 1, False)["launch_ms"])
            run(a.binary, env, scene, 3, False)  # fills the cache
            for _ in range(a.runs):
                warm.append(run(a.binary, env, scene, 1, False)["launch_ms"])
            frames = int(a.seconds * 60) + 1
            one = [run(a.binary, env, scene, 1, True, True)["cpu_s"] for _ in range(3)]
            long = [run(a.binary, env, scene, frames, True, True) for _ in range(3)]
            paced = (statistics.median(r["cpu_s"] for r in long) - statistics.median(one)) / ((frames - 1) / 60)
            rows.append((scene, med(cold, "%.0f"), med(warm, "%.0f"), "%.3f" % paced,
                         "%.0f" % max(r["rss_mib"] for r in long)))
            print(f"{scene}: done", file=sys.stderr)
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(cache, ignore_errors=True)
    print(f"load average {os.getloadavg()[0]:.1f}; medians of {a.runs} runs (min–max); paced: {a.seconds:g} s of play, 3 runs\n")
    print("| scene | first present, cold cache (ms) | first present, warm cache (ms) | paced CPU s per s of play | peak RSS (MiB) |")
    print("|---|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")


if __name__ == "__main__":
    main()
