#!/usr/bin/env python3
"""A run recorded while it is drawn (--offscreen) replays headless, where
nothing is drawn, to the same end: the game may not depend on drawing (models
posed only when seen, say).

usage: check_drawn_replay.py GRAVEFIRE SCENARIO WORK_DIR
"""

import os
import shutil
import subprocess
import sys


def main():
    binary, scenario, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    recording = os.path.join(work, "drawn.gfr")
    p = subprocess.run([binary, "--offscreen", "--size", "640x360", "--profile", os.path.join(work, "profile"),
                        "--record", recording, "--script", scenario], capture_output=True, text=True, timeout=900)
    if p.returncode != 0:
        print(f"FAIL the drawn run exited {p.returncode}\n{(p.stdout + p.stderr)[-2000:]}")
        return 1
    p = subprocess.run([binary, "--replay", recording], capture_output=True, text=True, timeout=900)
    print(p.stdout.strip())
    if p.returncode != 0 or "replay matches" not in p.stdout:
        print(f"FAIL the drawn run does not replay headless (exit {p.returncode})")
        return 1
    print("ok   a drawn run replays headless to the same end")
    return 0


if __name__ == "__main__":
    sys.exit(main())
