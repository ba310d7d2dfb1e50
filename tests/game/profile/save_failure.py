#!/usr/bin/env python3
"""A profile that stops taking writes in the middle of a run: the player is
told at once, in the game and on the error output, purchases are switched
off, and the run ends with a non-zero exit naming the real cause.

    save_failure.py GRAVEFIRE SCRATCH_DIR

The disk fills up through a file size limit on the game's process: the store
opens, the journal grows with each change, and once it reaches the limit no
change can be written any more.
"""

import os
import resource
import shutil
import signal
import subprocess
import sys

# Room for the journal's index and a few changes, then nothing.
LIMIT = 64 * 1024

SCRIPT = """
load Home
frames 2
expect active SaveFailureNotice/Banner == false
expect field GunShop/Actions/Buy:Button interactable == true
{writes}
frames 2
expect active SaveFailureNotice/Banner == true
expect text SaveFailureNotice/Banner/Title == "Your progress can no longer be saved"
expect text SaveFailureNotice/Banner/Detail contains "File too large"
expect field GunShop/Actions/Buy:Button interactable == false
expect field Conformation_PopUp/Body/Yes:Button interactable == false
expect field NewLifeShop/Body/Buy:Button interactable == false
expect field GunShop/Actions/Equip:Button interactable == true
expect pref Doller == 1000
"""


def limit_file_size():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, resource.RLIM_INFINITY))


def main():
    binary, scratch = sys.argv[1], sys.argv[2]
    shutil.rmtree(scratch, ignore_errors=True)
    profile = os.path.join(scratch, "profile")
    first = subprocess.run([binary, "--headless", "--profile", profile, "--frames", "1"], capture_output=True)
    if first.returncode != 0:
        print("the first start failed:", first.stderr.decode())
        return 1
    writes = "\n".join(f"pref set Filler{i} int {i}" for i in range(40))
    run = subprocess.run(
        [binary, "--headless", "--seed", "1", "--profile", profile, "--script", "-"],
        input=SCRIPT.format(writes=writes).encode(),
        capture_output=True,
        preexec_fn=limit_file_size,
    )
    out, err = run.stdout.decode(), run.stderr.decode()
    problems = []
    if run.returncode == 0:
        problems.append("the run exited 0")
    told = [line for line in err.splitlines() if line.startswith("gravefire: your progress can no longer be saved:")]
    if len(told) != 1:
        problems.append(f"expected one error line telling the player, found {len(told)}")
    elif "File too large" not in told[0]:
        problems.append(f"the error line does not name the cause: {told[0]}")
    if "no transaction is active" in err:
        problems.append("ROLLBACK's own error was reported instead of the cause")
    if "0 failed" not in out:
        problems.append("the script's checks failed")
    for p in problems:
        print(p)
    if problems:
        print("--- stdout\n" + out[-3000:] + "\n--- stderr\n" + err[-3000:])
        return 1
    shutil.rmtree(scratch, ignore_errors=True)
    print("the failing store was reported at once and purchases were switched off")
    return 0


if __name__ == "__main__":
    sys.exit(main())
