#!/usr/bin/env python3
"""A windowed run, played with real X input, replays exactly.

Starts a private X server (Xvfb), runs the game in a window on a fresh
profile and plays it the way a player does, through the X server: a click on
PLAY, mouse clicks that take the pointer and fire, mouse look, W and A to
walk, R to reload, Escape to pause and resume. Frames take what they really
take. The run ends as a window is asked to close (SIGTERM), and must have
left its recording in the profile's replays folder, which must replay to the
same end. Skipped (exit 77) without Xvfb or xdotool.

usage: check_window_replay.py GRAVEFIRE WORK_DIR
"""

import os
import shutil
import subprocess
import sys
import time

SKIP = 77


class NoWindow(Exception):
    pass


def main():
    binary, work = sys.argv[1:3]
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: needs Xvfb and xdotool")
        return SKIP
    # A loaded machine's X server now and then shows no window to xdotool;
    # that is the test bench, not the game, so the session is tried again.
    for attempt in range(3):
        try:
            return session(binary, work)
        except NoWindow as e:
            print(f"attempt {attempt + 1}: {e}")
    print("FAIL no attempt found the game's window")
    return 1


def session(binary, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    profile = os.path.join(work, "profile")
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x720x24"],
                            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    display = ":" + os.read(read_fd, 16).decode().strip()
    os.close(read_fd)
    env = dict(os.environ, DISPLAY=display)
    game = None
    try:
        with open(os.path.join(work, "game.log"), "w") as log:
            game = subprocess.Popen([binary, "--profile", profile, "--size", "960x540"], env=env, stdout=log,
                                    stderr=subprocess.STDOUT)

        def x(*args):
            subprocess.run(["xdotool", *args], env=env, check=True, timeout=60)

        def search():
            # The window shows once the game has started.
            for _ in range(120):
                out = subprocess.run(["xdotool", "search", "--name", "Gravefire"], env=env, capture_output=True,
                                     text=True, timeout=60)
                if out.stdout.split():
                    return out.stdout.split()[0]
                time.sleep(0.5)
            raise NoWindow(f"no game window appeared on {display}: {out.returncode} {out.stderr.strip()}")

        window = search()
        time.sleep(4)  # the home screen settles
        x("mousemove", "--window", window, "480", "427", "click", "1")  # PLAY
        time.sleep(12)  # the loading screen and the level's countdown
        x("mousemove", "--window", window, "480", "270", "click", "1")  # takes the pointer
        for _ in range(6):
            x("click", "1")
            time.sleep(0.4)
        x("keydown", "w")
        time.sleep(1.2)
        x("keyup", "w")
        x("mousemove_relative", "--", "60", "0")
        time.sleep(0.3)
        x("mousemove_relative", "--", "-120", "5")
        for _ in range(6):
            x("click", "1")
            time.sleep(0.4)
        x("key", "r")
        time.sleep(2)
        x("keydown", "a")
        time.sleep(0.8)
        x("keyup", "a")
        x("key", "Escape")
        time.sleep(1.5)
        x("key", "Escape")
        for _ in range(3):
            x("click", "1")
            time.sleep(0.4)
        game.terminate()
        code = game.wait(timeout=60)
        game = None
    finally:
        if game:
            game.kill()
        xvfb.terminate()
        xvfb.wait(timeout=30)
    if code != 0:
        print(f"FAIL the windowed run exited {code}")
        return 1
    replays = os.path.join(profile, "replays")
    runs = sorted(os.listdir(replays)) if os.path.isdir(replays) else []
    if runs != ["run-1.gfr"]:
        print(f"FAIL the replays folder holds {runs}, not run-1.gfr")
        return 1
    p = subprocess.run([binary, "--replay", os.path.join(replays, runs[0])], capture_output=True, text=True,
                       timeout=600)
    print(p.stdout.strip())
    if p.returncode != 0 or "replay matches" not in p.stdout:
        print(f"FAIL the windowed run does not replay (exit {p.returncode})")
        return 1
    print("ok   a windowed run with real input replays to the same end")
    return 0


if __name__ == "__main__":
    sys.exit(main())
