#!/usr/bin/env python3
"""The bot plays a few levels as a player would and reports on them.

usage: check_level_report.py GRAVEFIRE WORK_DIR FIRST LAST [--kind waves|hunt]

Runs `gravefire --headless --autoplay --levels FIRST-LAST --report FILE` and
checks the report: the header, one row per level in order, each won, its
numbers in their ranges, and the plot beside it a PNG. Also checks that bad
--levels are refused with exit code 2 naming the flag, and that a profile
folder that already holds something is never played on. Exit 0 when all hold.
"""

import csv
import os
import shutil
import subprocess
import sys

HEADER = ["level", "result", "game_seconds", "shots", "hit_rate", "health_left", "coins_earned", "zombies_killed",
          "rss_kb"]


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def main():
    binary, work, first, last = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    kind = sys.argv[sys.argv.index("--kind") + 1] if "--kind" in sys.argv else "waves"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    for bad in ["3-1", "0-2", "1-101", "x", "2-"]:
        run = subprocess.run([binary, "--headless", "--autoplay", "--levels", bad], capture_output=True, text=True)
        if run.returncode != 2 or "--levels" not in run.stderr:
            fail(f"--levels {bad}: exit {run.returncode}, stderr {run.stderr!r}")

    kept = os.path.join(work, "kept-profile")
    os.makedirs(kept)
    marker = os.path.join(kept, "mine.txt")
    with open(marker, "w") as f:
        f.write("the player's")
    run = subprocess.run([binary, "--headless", "--autoplay", "--levels", "1-1", "--profile", kept],
                         capture_output=True, text=True)
    if run.returncode != 2 or "--levels" not in run.stderr or open(marker).read() != "the player's":
        fail(f"a used profile folder: exit {run.returncode}, stderr {run.stderr!r}")

    report = os.path.join(work, "levels.csv")
    run = subprocess.run([binary, "--headless", "--seed", "1", "--autoplay", "--levels", f"{first}-{last}",
                          "--kind", kind, "--report", report, "--profile", os.path.join(work, "profile")],
                         capture_output=True, text=True, timeout=1500)
    sys.stderr.write(run.stderr[-4000:])
    if run.returncode != 0:
        fail(f"the report run exited {run.returncode}")
    with open(report, newline="") as f:
        rows = list(csv.reader(f))
    if rows[0] != HEADER:
        fail(f"header {rows[0]}")
    body = rows[1:]
    if [int(r[0]) for r in body] != list(range(first, last + 1)):
        fail(f"levels {[r[0] for r in body]}, expected {first}..{last}")
    for r in body:
        level, result = int(r[0]), r[1]
        seconds, shots, hit_rate = float(r[2]), int(r[3]), float(r[4])
        health, coins, kills, rss_kb = float(r[5]), int(r[6]), int(r[7]), int(r[8])
        if result != "won":
            fail(f"level {level} was {result}")
        if not (0 < seconds < 900) or shots <= 0 or not (0 < hit_rate <= 1) or not (0 < health <= 100):
            fail(f"level {level}: numbers out of range: {r}")
        if rss_kb <= 0:
            fail(f"level {level}: no resident memory recorded: {r}")
        if coins <= 0 or kills <= 0:
            fail(f"level {level}: a win that paid {coins} coins for {kills} kills")
    with open(os.path.join(work, "levels.png"), "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            fail("the plot is not a PNG")
    print(f"ok: {len(body)} levels won and reported")


if __name__ == "__main__":
    main()
