#!/usr/bin/env python3
"""Turns level reports (gravefire --autoplay --levels A-B --report FILE) into
the Markdown tables of docs/level_report.md.

usage: level_report_table.py WAVES.csv [HUNT.csv]   (Markdown on stdout)
"""

import csv
import statistics
import sys


def table(path, title):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    out = [f"## {title}", ""]
    won = [r for r in rows if r["result"] == "won"]
    seconds = [float(r["game_seconds"]) for r in won]
    out.append(f"{len(won)} of {len(rows)} levels won"
               + (f"; game time per won level: median {statistics.median(seconds):.0f} s, "
                  f"shortest {min(seconds):.0f} s, longest {max(seconds):.0f} s" if seconds else "") + ".")
    lost = [r["level"] for r in rows if r["result"] != "won"]
    if lost:
        out.append(f"Not won in the bot's tries: levels {', '.join(lost)}.")
    out += ["", "| level | result | game s | shots | hit rate | health left | coins earned | kills |",
            "|---:|---|---:|---:|---:|---:|---:|---:|"]
    for r in rows:
        out.append(f"| {r['level']} | {r['result']} | {float(r['game_seconds']):.1f} | {r['shots']} | "
                   f"{float(r['hit_rate']):.2f} | {float(r['health_left']):.0f}% | {r['coins_earned']} | "
                   f"{r['zombies_killed']} |")
    return "\n".join(out) + "\n"


def main():
    print(table(sys.argv[1], "The wave levels"))
    if len(sys.argv) > 2:
        print(table(sys.argv[2], "The hunt"))


if __name__ == "__main__":
    main()
