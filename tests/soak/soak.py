#!/usr/bin/env python3
"""The soak: the bot plays levels back to back on one profile, and memory
stays flat.

Runs `gravefire --headless --autoplay --levels A-B --report FILE` (best under
the asan preset, whose sanitizers then watch every frame) and fails when the
run does not end cleanly, when a sanitizer reports anything, or when the
resident memory the game records per level (the report's rss_kb column) at
the last level is more than --tolerance above the one at the baseline level.
The first level is left out of the comparison: it is where every table,
model and sound is loaded and cached for the rest of the run.

While the game runs, its VmRSS is also sampled from /proc, and the peak is
printed, so a level that balloons and shrinks again is still seen.
"""

import argparse
import csv
import os
import re
import shutil
import subprocess
import sys
import threading
import time

ASAN_QUARANTINE_MB = 16
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "WARNING: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer")


def level_range(text):
    m = re.fullmatch(r"(\d+)-(\d+)", text)
    if not m or int(m.group(1)) < 1 or int(m.group(2)) < int(m.group(1)):
        raise argparse.ArgumentTypeError(f"'{text}' is not a range of levels A-B")
    return int(m.group(1)), int(m.group(2))


def child_environment():
    """AddressSanitizer keeps freed blocks in a quarantine (256 MB by default)
    before it reuses them, so under it the resident size climbs through the
    first levels whatever the game does. A small quarantine fills within the
    first level and still catches a use of a block freed shortly before."""
    env = os.environ.copy()
    options = env.get("ASAN_OPTIONS", "")
    if "quarantine_size_mb" not in options:
        env["ASAN_OPTIONS"] = ":".join(o for o in (options, f"quarantine_size_mb={ASAN_QUARANTINE_MB}") if o)
    return env


def sample_rss(pid, samples, done):
    path = f"/proc/{pid}/status"
    while not done.is_set():
        try:
            with open(path) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        samples.append(int(line.split()[1]))
                        break
        except OSError:
            return
        done.wait(0.25)


def read_report(path):
    """The report's rows as dicts; the separator is guessed from the header."""
    with open(path, newline="") as f:
        text = f.read()
    lines = [l for l in text.splitlines() if l.strip() and not l.startswith("#")]
    if not lines:
        return []
    dialect = "excel-tab" if "\t" in lines[0] else "excel"
    return list(csv.DictReader(lines, dialect=dialect))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("binary")
    ap.add_argument("workdir", help="scratch folder for the profile, the report and the log (emptied first)")
    ap.add_argument("--levels", type=level_range, default=(1, 20))
    ap.add_argument("--baseline", type=int, default=2, help="the level whose memory the last is held to")
    ap.add_argument("--tolerance", type=float, default=0.10)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=3600)
    args = ap.parse_args()
    first, last = args.levels
    if not first <= args.baseline < last:
        ap.error(f"the baseline level {args.baseline} must be in {first}-{last} and before the last")

    shutil.rmtree(args.workdir, ignore_errors=True)
    os.makedirs(args.workdir)
    report = os.path.join(args.workdir, "report.csv")
    log_path = os.path.join(args.workdir, "game.log")
    cmd = [args.binary, "--headless", "--seed", str(args.seed), "--profile", os.path.join(args.workdir, "profile"),
           "--autoplay", "--levels", f"{first}-{last}", "--report", report]
    print("soak:", " ".join(cmd), flush=True)
    samples = []
    done = threading.Event()
    started = time.monotonic()
    with open(log_path, "w") as log:
        proc = subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, env=child_environment())
        sampler = threading.Thread(target=sample_rss, args=(proc.pid, samples, done), daemon=True)
        sampler.start()
        try:
            code = proc.wait(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            print(f"soak: FAIL: the run took more than {args.timeout:.0f} s (log: {log_path})")
            return 1
        finally:
            done.set()
            sampler.join()
    minutes = (time.monotonic() - started) / 60
    with open(log_path, errors="replace") as f:
        output = f.read()

    faults = []
    if code != 0:
        faults.append(f"the game exited with {code}")
    reports = [l for l in output.splitlines() if any(m in l for m in SANITIZER_MARKS)]
    if reports:
        faults.append(f"{len(reports)} sanitizer line(s), the first: {reports[0].strip()}")

    rows = read_report(report) if os.path.exists(report) else []
    rss = {}
    for row in rows:
        try:
            rss[int(row["level"])] = int(row["rss_kb"])
        except (KeyError, TypeError, ValueError):
            faults.append(f"{report}: a row without a whole 'level' and 'rss_kb': {row}")
            break
    played = sorted(rss)
    if played != list(range(first, last + 1)):
        faults.append(f"{report}: levels {first}-{last} should each have a row; found {played}")

    print(f"soak: {len(played)} level(s) in {minutes:.1f} min; peak VmRSS sampled "
          f"{max(samples, default=0)} kB over {len(samples)} samples")
    if args.baseline in rss and last in rss:
        base, end = rss[args.baseline], rss[last]
        growth = (end - base) / base if base > 0 else float("inf")
        print(f"soak: resident memory at level {args.baseline} {base} kB, at level {last} {end} kB "
              f"({growth:+.1%}; at most {args.tolerance:+.0%})")
        if growth > args.tolerance:
            faults.append(f"memory grew {growth:+.1%} from level {args.baseline} to level {last}")
    for fault in faults:
        print(f"soak: FAIL: {fault} (log: {log_path})")
    if not faults:
        print("soak: ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
