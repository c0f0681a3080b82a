#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The check of the Windows downloads (scripts/lib/check-windows-dist.py), on those in dist/ and on
copies of them each broken as a release could be:

    WindowsDistTest.py --dist DIST --version VERSION --work FOLDER

The downloads as scripts/package-windows made them must pass; each broken copy must fail, naming
what is wrong."""

import argparse
import importlib.util
import os
import re
import shutil
import struct
import subprocess
import sys
import zipfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib",
                     "check-windows-dist.py")
loaded = importlib.util.spec_from_file_location("check_windows_dist", CHECK)
check_windows_dist = importlib.util.module_from_spec(loaded)
loaded.loader.exec_module(check_windows_dist)


def rewrite_in_zip(path, member_suffix, change):
    """Rewrites the zip with CHANGE applied to the bytes of the member whose name ends so; where
    CHANGE gives None, without that member."""
    with zipfile.ZipFile(path) as archive:
        members = [(info, archive.read(info)) for info in archive.infolist()]
    changed = False
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for info, data in members:
            if info.filename.endswith(member_suffix):
                data, changed = change(data), True
            if data is not None:
                archive.writestr(info, data)
    assert changed, f"no {member_suffix} in {path}"


def replace_bytes(old, new):
    assert len(old) == len(new)

    def change(data):
        assert old in data, old
        return data.replace(old, new)
    return change


def retype_resources(old_type, new_type):
    """Gives every resource of OLD_TYPE the type NEW_TYPE, in the resource directory's root."""
    def change(data):
        program = check_windows_dist.PortableExecutable(data)
        root = program.offset(program.resource_rva)
        named, numbered = struct.unpack_from("<HH", data, root + 12)
        data = bytearray(data)
        for index in range(named + numbered):
            entry = root + 16 + 8 * index
            if struct.unpack_from("<I", data, entry)[0] == old_type:
                struct.pack_into("<I", data, entry, new_type)
        return bytes(data)
    return change


def edit_text(path, pattern, replacement):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    edited = re.sub(pattern, replacement, text, flags=re.MULTILINE)
    assert edited != text, pattern
    with open(path, "w", encoding="utf-8") as file:
        file.write(edited)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()

    version = options.version
    name = f"trochoid-{version}-windows-x86_64"
    program_zip, debug_zip, setup = f"{name}.zip", f"{name}-debug.zip", f"trochoid-{version}-setup.exe"
    winget = f"trochoid-{version}-winget"

    def in_winget(kind):
        return lambda dist: os.path.join(dist, winget, next(
            file for file in os.listdir(os.path.join(dist, winget)) if file.endswith(kind)))

    # What is broken, how, and what the check must say.
    cases = [
        ("as made", None, None),
        ("the program's DPI awareness is per monitor v1",
         lambda dist: rewrite_in_zip(os.path.join(dist, program_zip), "/trochoid.exe",
                                     replace_bytes(b">PerMonitorV2<", b">PerMonitorV1<")),
         "DPI awareness is ['PerMonitorV1']"),
        ("the program asks for administrator rights",
         lambda dist: rewrite_in_zip(os.path.join(dist, program_zip), "/trochoid.exe",
                                     replace_bytes(b'level="asInvoker"', b'level="highest"  ')),
         "execution level"),
        ("the program carries no manifest",
         lambda dist: rewrite_in_zip(os.path.join(dist, program_zip), "/trochoid.exe",
                                     retype_resources(check_windows_dist.RT_MANIFEST, 25)),
         "carries 0 application manifests"),
        ("the program carries a second manifest (its version block taken for one)",
         lambda dist: rewrite_in_zip(os.path.join(dist, program_zip), "/trochoid.exe",
                                     retype_resources(16, check_windows_dist.RT_MANIFEST)),
         "carries 2 application manifests"),
        ("the debug file is not the one the program names",
         lambda dist: rewrite_in_zip(os.path.join(dist, debug_zip), "/trochoid.exe.debug",
                                     lambda data: data[:-1] + bytes([data[-1] ^ 1])),
         "trochoid.exe: the checksum of trochoid.exe.debug is not the link's"),
        ("a DLL's debug file is missing",
         lambda dist: rewrite_in_zip(os.path.join(dist, debug_zip), "/Qt6Core.dll.debug", lambda data: None),
         "Qt6Core.dll names Qt6Core.dll.debug, which the debug zip does not hold beside it"),
        ("the setup changed after its checksums were taken",
         lambda dist: open(os.path.join(dist, setup), "ab").write(b"\0"),
         f"SHA256SUMS has a wrong checksum of {setup}"),
        ("winget has another SHA-256 of the setup",
         lambda dist: edit_text(in_winget(".installer.yaml")(dist), r'^(    InstallerSha256: ")([0-9A-F])',
                                lambda match: match[1] + ("1" if match[2] == "0" else "0")),
         "the winget installer's SHA-256 is not the setup's"),
        ("winget's installer is for the machine",
         lambda dist: edit_text(in_winget(".installer.yaml")(dist), r'^Scope: "user"', 'Scope: "machine"'),
         "the winget installer is not for the user"),
        ("winget's default locale has no licence",
         lambda dist: edit_text(in_winget(".locale.ja-JP.yaml")(dist), r"^License: .*\n", ""),
         "lacks License, which the schema requires of a defaultLocale file"),
        ("winget's identifier has a space",
         lambda dist: [edit_text(os.path.join(dist, winget, file), r'^PackageIdentifier: "',
                                 'PackageIdentifier: " ') for file in os.listdir(os.path.join(dist, winget))],
         "PackageIdentifier ' "),
        ("winget has a field its schema has not",
         lambda dist: edit_text(in_winget(".installer.yaml")(dist), r"^(Scope: .*)$", r"\1\nSilently: true"),
         "has Silently, which a installer file has not"),
    ]
    failed = []
    for what, breaking, message in cases:
        dist = os.path.join(options.work, re.sub(r"\W+", "-", what))
        shutil.rmtree(dist, ignore_errors=True)
        os.makedirs(dist)
        for download in (program_zip, debug_zip, setup, "SHA256SUMS"):
            shutil.copy(os.path.join(options.dist, download), dist)
        shutil.copytree(os.path.join(options.dist, winget), os.path.join(dist, winget))
        if breaking:
            breaking(dist)
        result = subprocess.run([sys.executable, "-B", CHECK, "--dist", dist, "--version", version],
                                capture_output=True, text=True, timeout=300)
        if message is None:
            verdict = result.returncode == 0
        else:
            verdict = result.returncode == 1 and message in result.stderr
        print(f"{'ok' if verdict else 'WRONG'}: {what}: exit code {result.returncode}")
        if not verdict:
            failed.append(what)
            print(result.stdout + result.stderr)
        shutil.rmtree(dist)
    if failed:
        print(f"FAILED: the check was wrong about: {', '.join(failed)}", file=sys.stderr)
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
