#!/usr/bin/env python3
"""tools/make_room1.py --check compares pictures by their pixels: a committed picture written
again with other compression passes, one with a single pixel changed fails."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TOOL = os.path.join(ROOT, "tools", "make_room1.py")
PICTURE = os.path.join("pictures", "room", "view_001.png")


def copy_content(into):
    shutil.copytree(os.path.join(ROOT, "content"), into, symlinks=True)


def rewrite(path, change_a_pixel):
    pam = subprocess.run(["pngtopam", "-alphapam", path], check=True,
                         stdout=subprocess.PIPE).stdout
    if change_a_pixel:
        header_end = pam.index(b"ENDHDR\n") + len(b"ENDHDR\n")
        pam = pam[:header_end] + bytes([pam[header_end] ^ 0xFF]) + pam[header_end + 1:]
    png = subprocess.run(["pamtopng"], input=pam, check=True,
                         stdout=subprocess.PIPE).stdout
    with open(path, "wb") as f:
        f.write(png)


def check(content):
    return subprocess.run([sys.executable, TOOL, "--check", "--content", content],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def main():
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for change, should_pass in ((False, True), (True, False)):
            content = os.path.join(scratch, "changed" if change else "recompressed")
            copy_content(content)
            rewrite(os.path.join(content, PICTURE), change)
            result = check(content)
            if (result.returncode == 0) != should_pass:
                print("%s picture: --check %s" % ("a changed" if change else "a recompressed",
                                                   "passed" if should_pass is False else
                                                   "failed: " + result.stderr), file=sys.stderr)
                failed = True
            elif not should_pass and "view_001.png" not in result.stderr:
                print("--check did not name the changed picture: " + result.stderr,
                      file=sys.stderr)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
