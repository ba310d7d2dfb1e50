#!/usr/bin/env python3
"""Records runs of different levels and seeds and plays each one back.

Each run starts from a fresh profile with levels unlocked up to its level,
enters the level from the main menu (PLAY for the wave levels, HUNT for the
levels of the second kind), and fights: turning to the nearest enemy, firing,
walking, reloading. With --autoplay (when the binary has it) the player bot
fights instead of the script. Every run must replay to an identical end.

usage: replay_runs.py GRAVEFIRE WORK_DIR [--runs N] [--autoplay]
prints one line a run and "N of M replay identically"; exit 0 when all do
"""

import argparse
import csv
import os
import re
import shutil
import subprocess
import sys

FIGHT_ROUND = """aim nearest HitedEnemy 0.1
press Fire
run 0.2
"""


def script_for(index, level, hunt):
    lines = [f"seed {1000 + 37 * index}", "profile fresh", "load Home", "frames 2",
             f"pref set Level int {level}", "load Home", "frames 2"]
    if hunt:
        lines += ["click Canvas/MainMenu/Hunt", 'until scene == "Hunt" within 5', "run 1"]
    else:
        lines += [f"set DDOL.Inst Selected_Level {level}", "click Canvas/MainMenu/Play",
                  "until scene == Play within 10", "frames 1", f'expect text UI/InGameUI/LevelLabel == "Level : {level}"',
                  "until count Chasing >= 1 within 20"]
    body = []
    for r in range(36):
        body.append(FIGHT_ROUND)
        if r % 9 == 4:
            body.append(f"axis Movement {0.2 * (index % 3) - 0.2} {1 if r % 2 else -1}\nrun 0.5\naxis Movement 0 0\n")
        if r == 20:
            body.append("press Reload\nrun 1.2\n")
    closing = "run 1\nprint field EnemySpawner.instance Enemy_Kill_Counter\n" if not hunt else "run 1\n"
    return "\n".join(lines) + "\n" + "".join(body) + closing


def run(args, timeout=900):
    p = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    return p.returncode, p.stdout, p.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("work")
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--autoplay", action="store_true")
    a = ap.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    identical = 0
    for i in range(a.runs):
        hunt = i % 5 == 4
        level = 1 + (i * 7) % 20 if not hunt else 1 + i // 5
        name = f"{'hunt' if hunt else 'level'}-{level}-run{i + 1}"
        profile = os.path.join(a.work, name)
        recording = os.path.join(a.work, name + ".gfr")
        if a.autoplay:
            report = os.path.join(a.work, name + ".csv")
            cmd = [a.binary, "--headless", "--profile", profile, "--record", recording, "--autoplay", "--report", report,
                   "--levels", f"{level}-{level}", "--seed", str(1000 + 37 * i)] + (["--kind", "hunt"] if hunt else [])
        else:
            script = os.path.join(a.work, name + ".scn")
            with open(script, "w") as f:
                f.write(script_for(i, level, hunt))
            cmd = [a.binary, "--headless", "--profile", profile, "--record", recording, "--script", script]
        code, out, err = run(cmd)
        out_rec = out
        if code != 0 or not os.path.isfile(recording):
            print(f"{name}: the recorded run failed (exit {code})\n{(out + err)[-1500:]}")
            continue
        code, out, err = run([a.binary, "--replay", recording])
        verdict = next((l for l in out.splitlines() if l.startswith("replay ")), "no verdict")
        frames = re.search(r"(\d+) frames", verdict)
        ok = code == 0 and verdict.startswith("replay matches")
        identical += ok
        if a.autoplay:
            rows = list(csv.DictReader(open(report))) if os.path.isfile(report) else []
            kills = f"{rows[0]['result']}, {rows[0]['zombies_killed']}" if rows else "?"
        else:
            kills = next((l for l in out_rec.splitlines() if l.isdigit()), "?")
        print(f"{name}: {'identical' if ok else 'DIFFERS'} ({frames.group(1) if frames else '?'} frames, {kills} kills, "
              f"{os.path.getsize(recording)} bytes): {verdict}")
    print(f"{identical} of {a.runs} replay identically")
    return 0 if identical == a.runs else 1


if __name__ == "__main__":
    sys.exit(main())
