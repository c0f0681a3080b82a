#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
"""Every file of the source tree states its licence and copyright: `reuse lint` passes.

reuse 4 and later read REUSE.toml and lint the work tree itself. Debian 12's reuse (1.x) knows only
the older .reuse/dep5: the source is copied to a scratch folder as a package build copies it,
REUSE.toml's annotations are written there as .reuse/dep5, and that copy is linted, so the same
statements are checked.

Usage: ReuseLint.py SOURCE_DIR SCRATCH_DIR
"""

import os
import re
import subprocess
import sys
import tomllib


def Run(Command, **Options):
    Result = subprocess.run(Command, capture_output=True, text=True, timeout=240, **Options)
    return Result.returncode, Result.stdout + Result.stderr


def ReuseMajor():
    Code, Out = Run(["reuse", "--version"])
    Found = re.search(r"(\d+)\.\d+", Out)
    if Code != 0 or not Found:
        sys.exit(f"cannot tell reuse's version:\n{Out}")
    return int(Found.group(1))


def Dep5From(Toml):
    """REUSE.toml's annotations as the paragraphs of a machine-readable copyright file. Only plain
    names and whole folders convert exactly (dep5's "*" also matches "/"), so nothing else is taken."""
    Paragraphs = ["Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                  "Upstream-Name: trochoid\n"]
    for Annotation in Toml.get("annotations", []):
        Paths = Annotation["path"]
        Paths = [Paths] if isinstance(Paths, str) else Paths
        Files = []
        for Path in Paths:
            Folder = Path[:-3] if Path.endswith("/**") else Path
            if any(Sign in Folder for Sign in "*?[]{}\\"):
                sys.exit(f"REUSE.toml: {Path!r} has no exact dep5 form; name files or whole folders")
            Files.append(Folder + "/*" if Folder != Path else Path)
        Copyrights = Annotation["SPDX-FileCopyrightText"]
        Copyrights = [Copyrights] if isinstance(Copyrights, str) else Copyrights
        Paragraphs.append(f"Files: {' '.join(Files)}\n"
                          f"Copyright: {chr(10).join(' ' + C if i else C for i, C in enumerate(Copyrights))}\n"
                          f"License: {Annotation['SPDX-License-Identifier']}\n")
    return "\n".join(Paragraphs)


def Main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    Source, Scratch = (os.path.abspath(Arg) for Arg in sys.argv[1:])
    if ReuseMajor() >= 4:
        Code, Out = Run(["reuse", "--root", Source, "lint"])
    else:
        Code, Out = Run([os.path.join(Source, "scripts", "copy-source"), Scratch])
        if Code != 0:
            sys.exit(f"the source tree could not be copied:\n{Out}")
        with open(os.path.join(Source, "REUSE.toml"), "rb") as File:
            Dep5 = Dep5From(tomllib.load(File))
        os.makedirs(os.path.join(Scratch, ".reuse"))
        with open(os.path.join(Scratch, ".reuse", "dep5"), "w", encoding="utf-8") as File:
            File.write(Dep5)
        os.remove(os.path.join(Scratch, "REUSE.toml"))  # its statements are in .reuse/dep5 now
        Code, Out = Run(["reuse", "--root", Scratch, "lint"], cwd=Scratch)
    print(Out)
    sys.exit(Code)


if __name__ == "__main__":
    Main()
