#!/usr/bin/env python3
"""Records a scenario through the real binary and plays it back.

  * the recording replays to the same end (exit 0, "replay matches");
  * the same recording with one byte of one input call changed (a press of
    "Fire" that now names no button) reports the first frame that differs,
    which is the frame that press reached, and exits 1;
  * a recording by another build, or played on other game data, says so;
  * a run killed mid-way leaves a file that replays up to where it died;
  * a recording that cannot be made (no such folder, a link) exits 2 before
    the profile is opened;
  * damaged and foreign files exit 2, naming the file and the byte;
  * the replay plays on a profile of its own: the recording's profile is left
    exactly as it was.

usage: check_replays.py GRAVEFIRE SCENARIO WORK_DIR
"""

import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import time

HEAD = 12  # "GFREPLAY" and the format version


def records(data):
    """(offset, tag, payload offset, payload length) of every record."""
    at = HEAD
    while at < len(data):
        tag = chr(data[at])
        (length,) = struct.unpack_from("<I", data, at + 1)
        yield at, tag, at + 5, length
        at += 5 + length


def first_press(data, button):
    """Offset of the last byte of the first press of `button`, and the number
    of frames recorded before it."""
    frames = 0
    for _, tag, payload, _ in records(data):
        if tag == "F":
            frames += 1
        if tag == "I" and data[payload] == 1:  # a press
            (n,) = struct.unpack_from("<I", data, payload + 1)
            if data[payload + 5 : payload + 5 + n] == button.encode():
                return payload + 5 + n - 1, frames
    raise SystemExit(f"no press of {button} in the recording")


def run(binary, *args):
    p = subprocess.run([binary, *args], capture_output=True, text=True, timeout=600)
    return p.returncode, p.stdout + p.stderr


def tree_digest(folder):
    h = hashlib.sha256()
    for root, _, names in sorted(os.walk(folder)):
        for name in sorted(names):
            path = os.path.join(root, name)
            h.update(path.encode())
            with open(path, "rb") as f:
                h.update(f.read())
    return h.hexdigest()


def main():
    binary, scenario, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    profile = os.path.join(work, "profile")
    recording = os.path.join(work, "run.gfr")
    failures = []

    def check(what, ok, output=""):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)
            print(output[-2000:])

    code, out = run(binary, "--headless", "--seed", "1", "--profile", profile, "--record", recording,
                    "--script", scenario)
    check("the scenario passes while it is recorded", code == 0, out)
    leftovers = [n for n in os.listdir(work) if ".part-" in n]
    check("the recording is in place and no temporary is left", os.path.isfile(recording) and not leftovers)
    before = tree_digest(profile)

    code, out = run(binary, "--replay", recording)
    check("the recording replays to the same end", code == 0 and "replay matches" in out, out)
    check("the replay leaves the recorded profile as it was", tree_digest(profile) == before)

    with open(recording, "rb") as f:
        data = bytearray(f.read())

    edited = bytearray(data)
    at, frames_before = first_press(edited, "Fire")
    edited[at] ^= 0x01  # "Fire" becomes "Fird"
    path = os.path.join(work, "edited.gfr")
    with open(path, "wb") as f:
        f.write(edited)
    code, out = run(binary, "--replay", path)
    m = re.search(r"replay differs from frame (\d+): ", out)
    check(f"an edited press is reported at the frame it reached ({frames_before + 1})",
          code == 1 and m is not None and int(m.group(1)) == frames_before + 1, out)

    # Another build, other data: said before it plays (and here it still matches).
    other_build = bytearray(data)
    header_payload = HEAD + 5
    other_build[header_payload + 4] ^= 0x01  # the first letter of the build identity
    path = os.path.join(work, "other-build.gfr")
    with open(path, "wb") as f:
        f.write(other_build)
    code, out = run(binary, "--replay", path)
    check("a recording by another build says so", code == 0 and "recorded by another build" in out, out)
    assets = os.path.join(work, "assets")
    shutil.copytree(os.environ.get("GRAVEFIRE_ASSETS") or os.path.join(os.path.dirname(scenario), "..", "..",
                                                                        "assets"), assets)
    with open(os.path.join(assets, "levels", "levels.json"), "a") as f:
        f.write("\n")
    code, out = run(binary, "--assets", assets, "--replay", recording)
    check("a replay on other game data says so", "recorded on other game data" in out, out)

    # A run killed mid-way leaves its temporary, which plays up to where it died.
    killed = os.path.join(work, "killed.gfr")
    game = subprocess.Popen([binary, "--headless", "--profile", os.path.join(work, "killed-profile"), "--record",
                             killed, "--frames", "100000000"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(3)
    game.kill()
    game.wait()
    parts = [n for n in os.listdir(work) if n.startswith("killed.gfr.part-")]
    check("a killed run leaves its temporary and no finished file", len(parts) == 1 and not os.path.exists(killed))
    if parts:
        code, out = run(binary, "--replay", os.path.join(work, parts[0]))
        check("the killed run's frames replay", code == 0 and "replay matches all" in out and "has no end" in out,
              out)

    offsets = [o for o, tag, _, _ in records(data)]
    middle = offsets[len(offsets) // 2] + 3  # inside a record's length
    header_end = offsets[1]
    cases = [
        ("cut inside a frame's record", bytes(data[:middle]), rf"byte {middle - 3}: the file is truncated"),
        ("cut inside the header", bytes(data[: header_end - 7]), r"byte \d+: "),
        ("not a replay", b"PK\x03\x04 a zip file, say", r"byte 0: not a Gravefire replay"),
        ("another format version", bytes(data[:8]) + struct.pack("<I", 99) + bytes(data[12:]),
         r"byte 8: recorded by another version of the game \(replay format 99"),
        ("an unknown record", bytes(data[:header_end]) + b"Q\x00\x00\x00\x00", rf"byte {header_end}: malformed"),
    ]
    for what, content, words in cases:
        path = os.path.join(work, "bad.gfr")
        with open(path, "wb") as f:
            f.write(content)
        code, out = run(binary, "--replay", path)
        check(f"{what}: exit 2 naming the file and the byte",
              code == 2 and "bad.gfr" in out and re.search(words, out) is not None, out)
    code, out = run(binary, "--replay", os.path.join(work, "missing.gfr"))
    check("a missing file: exit 2 naming it", code == 2 and "missing.gfr" in out, out)

    # A recording that cannot be made stops the run before the profile is opened.
    target = os.path.join(work, "precious.txt")
    with open(target, "w") as f:
        f.write("mine")
    os.symlink(target, os.path.join(work, "link.gfr"))
    for what, dest in [("a folder that does not exist", os.path.join(work, "no-such", "x.gfr")),
                       ("a link", os.path.join(work, "link.gfr")), ("a folder", work)]:
        fresh = os.path.join(work, "untouched-profile")
        code, out = run(binary, "--headless", "--profile", fresh, "--record", dest, "--frames", "5")
        check(f"--record into {what}: exit 2 naming it, no profile made",
              code == 2 and os.path.basename(dest.rstrip("/")) in out and not os.path.exists(fresh), out)
    with open(target) as f:
        check("nothing was written through the link", f.read() == "mine")

    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
