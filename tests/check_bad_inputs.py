#!/usr/bin/env python3
"""Bad input through the real binary, one row a case.

Each row hands the game one thing a player, a designer or a bug report can
give it (a broken data file, a store it cannot use, a hostile script or
screenshot path), runs `gravefire` on it and checks three things: the exit
code, the message the player sees (standard output and error together), and
that every file of the row's sandbox is left exactly as it was (bytes, kind,
mode and link target), apart from what the row says the run creates.

A new case is one more row of ROWS: `script_row` for a script line,
`broken_asset_row` for a damaged data file, or a Row with its own setup
(Sandbox.played_profile() gives a profile holding the player's coins,
Sandbox.assets() a private copy of the data to break).

Usage: check_bad_inputs.py GRAVEFIRE ASSET_DIR [ROW_NAME...]
"""

import json
import os
import resource
import shutil
import signal
import sqlite3
import stat
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Optional

# A row that takes longer than this has hung rather than refused.
RUN_LIMIT_SECONDS = 120


@dataclass
class Sandbox:
    """The folder a row runs in: a profile, a copy of the assets on request,
    and room for scripts and screenshots."""

    root: Path
    binary: str
    asset_dir: Path
    # Other instances a row starts, and their logs; stopped when the row ends.
    background: list = field(default_factory=list)
    background_logs: list = field(default_factory=list)

    @property
    def profile(self) -> Path:
        return self.root / "profile"

    def write(self, name: str, text: str) -> Path:
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def assets(self) -> Path:
        """A private copy of the game's data, for rows that break a file of it."""
        copy = self.root / "assets"
        if not copy.exists():
            shutil.copytree(self.asset_dir, copy, symlinks=True)
        return copy

    def played_profile(self) -> Path:
        """A profile that has been played once and holds some of the player's
        coins, so that a row can show nothing of it is lost or changed."""
        script = self.write("setup.scn", "load Home\nframes 2\npref set Doller int 4321\nframes 2\n")
        done = subprocess.run(
            [self.binary, "--headless", "--seed", "1", "--profile", str(self.profile), "--script", str(script)],
            capture_output=True, text=True, timeout=RUN_LIMIT_SECONDS)
        if done.returncode != 0:
            raise RuntimeError("could not prepare a profile:\n" + done.stdout + done.stderr)
        script.unlink()
        return self.profile


@dataclass
class Row:
    name: str
    # Builds the row's files and returns the arguments after the binary.
    setup: Callable[[Sandbox], list]
    code: int
    says: list
    # Sandbox paths (relative) the run may create or change.
    creates: list = field(default_factory=list)
    # Paths that must still be there, whose bytes the run may rewrite (SQLite
    # rebuilds a journal's shared index whenever anyone reads the journal).
    rewrites: list = field(default_factory=list)
    # A signal sent once the output shows this text (the run is under way).
    signal_after: Optional[str] = None
    signal: int = signal.SIGTERM
    # Run in the game's process before it starts (a resource limit).
    preexec: Optional[Callable[[], None]] = None


def headless(box: Sandbox, *extra) -> list:
    return ["--headless", "--seed", "1", "--profile", str(box.played_profile()), *extra]


def script_row(name: str, text: str, says: str, code: int = 1) -> Row:
    """A script whose line is refused: the run fails and names the line."""

    def setup(box: Sandbox) -> list:
        return headless(box, "--script", str(box.write("bad.scn", text)))

    return Row(name, setup, code, [says])


def offscreen_shot(target_setup: Callable[[Sandbox], Path]) -> Callable:
    def setup(box: Sandbox) -> list:
        target = target_setup(box)
        script = box.write("shot.scn", f'load Home\nframes 2\nscreenshot "{target}"\n')
        return ["--offscreen", "--size", "64x36", "--seed", "1", "--profile", str(box.played_profile()),
                "--script", str(script)]

    return setup


def notes_file(box: Sandbox) -> Path:
    return box.write("shots/notes.txt", "the player's own notes\n")


def link_at_temporary(box: Sandbox) -> Path:
    victim = box.write("shots/victim.txt", "must stay as it is\n")
    (box.root / "shots/shot.png.part").symlink_to(victim)
    return box.root / "shots/shot.png"


def broken_asset_row(name: str, relative: str, damage: Callable[[Path], None], says: list, code: int = 1,
                     drawn: bool = False) -> Row:
    """A designer's data file of a private copy of the assets, damaged by
    `damage`: the game refuses to start, names the file, and the played
    profile beside it is left as it was. A drawn run checks its data while
    it makes its window, and must refuse it just the same."""

    def setup(box: Sandbox) -> list:
        assets = box.assets()
        damage(assets / relative)
        if drawn:
            return ["--offscreen", "--size", "64x36", "--seed", "1", "--profile", str(box.played_profile()),
                    "--assets", str(assets), "--frames", "1"]
        return headless(box, "--assets", str(assets), "--frames", "1")

    return Row(name, setup, code, says)


def cut_in_half(path: Path) -> None:
    text = path.read_text()
    path.write_text(text[: len(text) // 2])


def script_dir(box: Sandbox) -> list:
    (box.root / "scripts.scn").mkdir()
    return headless(box, "--script", str(box.root / "scripts.scn"))


def long_run(box: Sandbox) -> list:
    script = box.write("long.scn", 'load Home\nexpect scene == "Home"\nrun 100000\npref set Doller int 1\n')
    return headless(box, "--script", str(script))


def become_folder(path: Path) -> None:
    path.unlink()
    path.mkdir()


def stray_comma(path: Path) -> None:
    text = path.read_text()
    cut = text.index("[") + 1
    path.write_text(text[:cut] + "," + text[cut:])


def nest_deep(path: Path) -> None:
    path.write_text('{"format": 1, "deep": ' + "[" * 100 + "]" * 100 + "}")


def edit_json(change: Callable[[dict], None]) -> Callable[[Path], None]:
    def damage(path: Path) -> None:
        data = json.loads(path.read_text())
        change(data)
        path.write_text(json.dumps(data))

    return damage


def joint_as_text(model: dict) -> None:
    model["parts"][0]["joint"] = "up"


def no_shapes(model: dict) -> None:
    for part in model["parts"]:
        part["shapes"] = []
        part.pop("farShapes", None)


def huge_model(model: dict) -> None:
    # Every shape on the first part, so the count named does not follow the art.
    for part in model["parts"]:
        part["shapes"] = []
        part.pop("farShapes", None)
    model["parts"][0]["shapes"] = [{"sphere": 0.01, "color": [1, 1, 1]}] * 20000


def input_row(name: str, change: Callable[[dict], None], says: list) -> Row:
    """A damaged input.json beside a played profile: the game warns, naming
    the file and key, plays on with the default controls and leaves the
    player's file exactly as it was."""

    def setup(box: Sandbox) -> list:
        profile = box.played_profile()
        path = profile / "input.json"
        data = json.loads(path.read_text())
        change(data)
        path.write_text(json.dumps(data, indent=2))
        return headless(box, "--frames", "2")

    return Row(name, setup, 0, says, creates=STORE_FILES)


def set_key(key: str, value) -> Callable[[dict], None]:
    return lambda data: data.__setitem__(key, value)


def huge_axis_scale(data: dict) -> None:
    data["axes"]["Camera"]["x"][0]["scale"] = 1e39


def unknown_names(data: dict) -> None:
    data["buttons"]["Teleport"] = ["T"]
    data["buttons"]["Fire"] = data["buttons"]["Fire"] + ["Mouse Seventh"]


def input_is_folder(box: Sandbox) -> list:
    profile = box.played_profile()
    (profile / "input.json").unlink()
    (profile / "input.json").mkdir()
    return headless(box, "--frames", "2")


# A run that opens the profile writes its store as it plays.
STORE_FILES = ["profile/prefs.sqlite3", "profile/prefs.sqlite3-wal", "profile/prefs.sqlite3-shm",
               "profile/prefs.sqlite3-journal"]


def foreign_wal_database(box: Sandbox) -> list:
    box.profile.mkdir(parents=True)
    db = sqlite3.connect(box.profile / "prefs.sqlite3")
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("CREATE TABLE notes (body TEXT)")
    db.execute("INSERT INTO notes VALUES ('not a game file')")
    db.commit()
    # Left open on purpose: its -wal and -shm stay beside it, as a crashed
    # program would leave them; the copy below is what the game is given.
    keep = box.root / "held"
    keep.mkdir()
    for suffix in ("", "-wal", "-shm"):
        source = box.profile / ("prefs.sqlite3" + suffix)
        if source.exists():
            shutil.copy2(source, keep / source.name)
    db.close()
    for leftover in box.profile.iterdir():
        leftover.unlink()
    for held in keep.iterdir():
        shutil.copy2(held, box.profile / held.name)
    shutil.rmtree(keep)
    return ["--headless", "--seed", "1", "--profile", str(box.profile), "--frames", "1"]


def dangling_store_link(box: Sandbox) -> list:
    box.profile.mkdir(parents=True)
    (box.profile / "prefs.sqlite3").symlink_to(box.root / "gone" / "prefs.sqlite3")
    return ["--headless", "--seed", "1", "--profile", str(box.profile), "--frames", "1"]


def profile_in_use(box: Sandbox) -> list:
    profile = box.played_profile()
    # The first instance's output goes outside the sandbox, which must stay
    # as it was; it holds the profile once its home screen is up.
    log = tempfile.NamedTemporaryFile(prefix="gf_first_instance_", suffix=".log")
    first = subprocess.Popen([box.binary, "--headless", "--seed", "1", "--profile", str(profile),
                              "--frames", "100000000"], stdout=log, stderr=subprocess.STDOUT)
    box.background.append(first)
    box.background_logs.append(log)
    deadline = time.monotonic() + RUN_LIMIT_SECONDS
    while time.monotonic() < deadline and first.poll() is None:
        if b"Interstitial" in Path(log.name).read_bytes():
            break
        time.sleep(0.05)
    return ["--headless", "--seed", "1", "--profile", str(profile), "--frames", "1"]


def limit_file_size() -> None:
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (64 * 1024, resource.RLIM_INFINITY))


def full_disk(box: Sandbox) -> list:
    writes = "".join(f"pref set Filler{i} int {i}\n" for i in range(40))
    script = box.write("fill.scn", "load Home\nframes 2\n" + writes + "frames 2\n")
    return headless(box, "--script", str(script))


ROWS = [
    # The designer's data: a broken file stops the game before the profile opens.
    broken_asset_row("table cut short", "tables/economy.json", cut_in_half,
                     ["tables/economy.json: line ", "the file ends too soon"]),
    broken_asset_row("levels.json is a folder", "levels/levels.json", become_folder,
                     ["levels/levels.json", "it is a folder, not a file"]),
    broken_asset_row("levels.json cut short", "levels/levels.json", cut_in_half,
                     ["levels/levels.json: line ", "(byte "]),
    broken_asset_row("a stray comma names line, column and byte", "levels/levels.json", stray_comma,
                     ["levels/levels.json: line ", ", column ", "(byte "]),
    broken_asset_row("a table nested too deep", "tables/economy.json", nest_deep,
                     ["tables/economy.json: line 1, column ", "is nested more than 64 levels deep"]),
    broken_asset_row("the zombie model is a folder", "render/models/zombie.json", become_folder,
                     ["render/models/zombie.json", "it is a folder, not a file"]),
    broken_asset_row("a model type error names its part", "render/models/zombie.json", edit_json(joint_as_text),
                     ["zombie.json", "part hips"]),
    broken_asset_row("a zombie model that draws nothing", "render/models/zombie.json", edit_json(no_shapes),
                     ["render/models/zombie.json: draws nothing", "prefabs/Zombie.json: /components/ModelRenderer/model"]),
    broken_asset_row("table cut short, drawn", "tables/economy.json", cut_in_half,
                     ["tables/economy.json: line ", "the file ends too soon"], drawn=True),
    broken_asset_row("a zombie model that draws nothing, drawn", "render/models/zombie.json", edit_json(no_shapes),
                     ["render/models/zombie.json: draws nothing", "prefabs/Zombie.json: /components/ModelRenderer/model"],
                     drawn=True),
    broken_asset_row("a model past the size cap", "render/models/zombie.json", edit_json(huge_model),
                     ["render/models/zombie.json: has 20000 shapes; a model may have at most 2048"]),
    # The player's input settings: refused values fall back to the defaults,
    # named by file and key, and the file stays as the player left it.
    input_row("look sensitivity 1e39", set_key("lookSensitivity", 1e39),
              ["input.json", '"lookSensitivity" must be a number from 0.01 to 100', "using the default controls"]),
    input_row("axis scale 1e39", huge_axis_scale, ["input.json", '"scale"', "using the default controls"]),
    input_row("version 4294967297", set_key("version", 4294967297), ["input.json", '"version"']),
    input_row("unknown actions and device inputs", unknown_names, ["input.json", "Teleport", "Mouse Seventh"]),
    Row("input.json is a folder", input_is_folder, 0, ["input.json", "it is a folder, not a file"],
        creates=STORE_FILES),
    # The store: refused without a change beside it, or told to the player.
    Row("a foreign database with its journals", foreign_wal_database, 1,
        ["it is not a Gravefire preference file"], rewrites=["profile/prefs.sqlite3-shm"]),
    Row("a dangling link in place of the store", dangling_store_link, 1, ["symbolic link", "does not exist"]),
    Row("a second instance on a profile in use", profile_in_use, 1, ["is in use by another running Gravefire"],
        creates=STORE_FILES),
    Row("a store that stops taking writes", full_disk, 1, ["your progress can no longer be saved", "File too large"],
        creates=STORE_FILES, preexec=limit_file_size),
    # The script runner: every refusal is a failed line, and nothing crashes.
    Row("script is a directory", script_dir, 2, ["cannot read script", "it is a directory"]),
    Row("script is missing", lambda box: headless(box, "--script", str(box.root / "nowhere.scn")), 2,
        ["cannot read script", "no such file"]),
    script_row("frametime nan", "frametime nan\n", "FAIL line 1: frametime must be a positive number"),
    script_row("frametime inf", "frametime inf\n", "FAIL line 1: frametime must be a positive number"),
    script_row("run nan", "run nan\n", "FAIL line 1: run 'nan': a duration is a finite number"),
    script_row("run inf", "run inf\n", "FAIL line 1: run 'inf':"),
    script_row("run -5", "run -5\n", "FAIL line 1: run '-5':"),
    script_row("until within inf", 'until scene == "Play" within inf\n', "FAIL line 1: within 'inf':"),
    script_row("until within nan", 'until scene == "Play" within nan\n', "FAIL line 1: within 'nan':"),
    script_row("5000 picks", "expect field DDOL.Inst" + ">DDOL" * 5000 + " Selected_Level == 0\n",
               "1 passed, 0 failed", code=0),
    script_row("100000 picks", "expect field DDOL.Inst" + ">DDOL" * 100000 + " Selected_Level == 0\n",
               "FAIL line 1: the line is longer than 65536 characters"),
    script_row("20000 nested braces", "print " + "{" * 20000 + "scene" + "}" * 20000 + "\n",
               "FAIL line 1: '{' nested deeper than"),
    script_row("20000 open braces", "print " + "{" * 20000 + "\n", "FAIL line 1: unbalanced '{'"),
    Row("terminated during a script", long_run, 143, ["stopped by signal 15", "1 passed, 1 failed"],
        signal_after="ok line 2"),
    # Screenshots replace nothing but an earlier picture.
    Row("screenshot over a text file", offscreen_shot(notes_file), 1,
        ["screenshot failed", "notes.txt exists and is not a PNG"]),
    Row("screenshot with a link at the old temporary name", offscreen_shot(link_at_temporary), 0,
        ["0 passed, 0 failed"], creates=["shots/shot.png"]),
    Row("--screenshot over a text file",
        lambda box: ["--offscreen", "--size", "64x36", "--profile", str(box.played_profile()),
                     "--screenshot", str(notes_file(box)), "--at", "0"], 1,
        ["screenshot failed", "is not a PNG"]),
]


def snapshot(root: Path) -> dict:
    """Every path under root with what it is: kind, mode, and bytes or link."""
    seen = {}
    for dirpath, dirnames, filenames in os.walk(root):
        for name in dirnames + filenames:
            path = Path(dirpath) / name
            info = path.lstat()
            if stat.S_ISLNK(info.st_mode):
                what = ("link", os.readlink(path))
            elif stat.S_ISDIR(info.st_mode):
                what = ("dir", stat.S_IMODE(info.st_mode))
            else:
                what = ("file", stat.S_IMODE(info.st_mode), path.read_bytes())
            seen[str(path.relative_to(root))] = what
    return seen


def run_row(row: Row, binary: str, asset_dir: Path) -> list:
    with tempfile.TemporaryDirectory(prefix="gf_bad_input_") as tmp:
        box = Sandbox(Path(tmp), binary, asset_dir)
        args = row.setup(box)
        try:
            return check_run(row, box, binary, args)
        finally:
            for other in box.background:
                other.kill()
                other.wait()
            for log in box.background_logs:
                log.close()


def check_run(row: Row, box: Sandbox, binary: str, args: list) -> list:
    before = snapshot(box.root)
    proc = subprocess.Popen([binary, *args], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            preexec_fn=row.preexec)
    output = []
    signalled = False
    for text in proc.stdout:
        output.append(text)
        if row.signal_after and not signalled and row.signal_after in text:
            proc.send_signal(row.signal)
            signalled = True
    try:
        code = proc.wait(timeout=RUN_LIMIT_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        return ["did not finish"]
    said = "".join(output)
    faults = []
    if code != row.code:
        faults.append(f"exit code {code}, expected {row.code}")
    for text in row.says:
        if text not in said:
            faults.append(f"the output does not say {text!r}")
    if row.signal_after and not signalled:
        faults.append(f"never saw {row.signal_after!r} to send the signal")
    after = snapshot(box.root)
    for path in sorted(set(before) | set(after)):
        if path in row.creates:
            continue
        if path not in after:
            faults.append(f"{path} was removed")
        elif path not in before:
            faults.append(f"{path} was created")
        elif before[path] != after[path] and path not in row.rewrites:
            faults.append(f"{path} was changed")
    if faults:
        faults.append("output:\n" + said[-2000:])
    return faults


def main(argv: list) -> int:
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    binary, asset_dir, wanted = argv[1], Path(argv[2]), set(argv[3:])
    rows = [r for r in ROWS if not wanted or r.name in wanted]
    if wanted and len(rows) != len(wanted):
        print("unknown rows: " + ", ".join(sorted(wanted - {r.name for r in rows})), file=sys.stderr)
        return 2
    failed = 0
    for row in rows:
        faults = run_row(row, binary, asset_dir)
        print(("FAIL " if faults else "ok   ") + row.name)
        for fault in faults:
            print("     " + fault.replace("\n", "\n     "))
        failed += bool(faults)
    print(f"{len(rows) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
