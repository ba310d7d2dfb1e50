#!/usr/bin/env python3
"""Kills headless starts of the game at random moments and checks that the
next start always opens the profile.

A start creates the profile's folder and then its store at once, so the
moments are counted from the folder's appearance (how long a start takes to
get there depends on the machine): the kills land while the store is built
and while the first run writes its defaults. A profile left unusable by any of
them is a player who can never play again without deleting files by hand.

    kill_at_start.py GRAVEFIRE SCRATCH_DIR [--kills N] [--max-ms 60] [--seed S]
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import time


def start(binary, profile, frames):
    return subprocess.Popen(
        [binary, "--headless", "--seed", "1", "--profile", profile, "--frames", str(frames)],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
    )


def wait_for_folder(profile, process):
    while not os.path.isdir(profile) and process.poll() is None:
        time.sleep(0.0002)


def listing(profile):
    return sorted(os.listdir(profile)) if os.path.isdir(profile) else []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("scratch")
    parser.add_argument("--kills", type=int, default=30)
    parser.add_argument("--max-ms", type=float, default=60.0)
    parser.add_argument("--seed", type=int, default=15)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    shutil.rmtree(args.scratch, ignore_errors=True)
    os.makedirs(args.scratch)
    failures = []
    for n in range(args.kills):
        profile = os.path.join(args.scratch, f"p{n}")
        # Every third kill hits a profile that already holds a store, the rest
        # a first start.
        if n % 3 == 2:
            warm = start(args.binary, profile, 1)
            if warm.wait() != 0:
                failures.append(f"kill {n}: the warm-up start failed: {warm.stderr.read().decode()}")
                continue
        delay = rng.uniform(0.0, args.max_ms) / 1000.0
        victim = start(args.binary, profile, 100000)
        wait_for_folder(profile, victim)
        time.sleep(delay)
        victim.send_signal(signal.SIGKILL)
        victim.wait()
        left = listing(profile)
        after = start(args.binary, profile, 1)
        _, err = after.communicate()
        if after.returncode != 0:
            failures.append(
                f"kill {n} at {delay * 1000:.1f} ms left {left}; the next start exited "
                f"{after.returncode}: {err.decode().strip().splitlines()[-1:]}"
            )
        elif "prefs.sqlite3" not in listing(profile):
            failures.append(f"kill {n} at {delay * 1000:.1f} ms: the next start made no store")
        else:
            shutil.rmtree(profile, ignore_errors=True)

    for line in failures:
        print(line)
    print(f"{args.kills - len(failures)} of {args.kills} killed starts were followed by a good start")
    if not failures:
        shutil.rmtree(args.scratch, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
