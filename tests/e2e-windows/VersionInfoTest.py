#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The version information of the Windows program and of its setup, as Explorer's properties, Task
Manager and Apps & features show them.

    VersionInfoTest.py --zip ZIP --setup SETUP_EXE --product PRODUCT_NSH --wrestool WRESTOOL

The program in ZIP (trochoid.exe) must describe itself as トロコイド (Task Manager's name for it),
with the product name, publisher, copyright and version (x.y.z, and x.y.z.0 as numbers) that
PRODUCT_NSH gives the setup; the setup must carry the same publisher, copyright and version.
"""

import argparse
import os
import re
import struct
import subprocess
import tempfile
import zipfile

from WineSession import Failure, run_test

DESCRIPTION = "トロコイド"


def version_resource(wrestool, executable):
    """The raw VS_VERSIONINFO resource of an executable."""
    result = subprocess.run([wrestool, "--extract", "--raw", "--type=16", executable], capture_output=True,
                            timeout=60)
    if result.returncode != 0 or not result.stdout:
        raise Failure(f"no version information in {executable}: {result.stderr.decode(errors='replace')}")
    return result.stdout


def parse_block(data, offset):
    """One block (length, value length, type, key, value, children) at offset; returns the key, the
    value (bytes, or str for text), the children and the offset after the block."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    position = offset + 6
    key_end = position
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[position:key_end].decode("utf-16-le")
    position = (key_end + 2 + 3) & ~3
    if kind == 1:  # text, its length in characters with the terminating zero
        value = data[position:position + 2 * value_length].decode("utf-16-le").rstrip("\0")
        position += 2 * value_length
    else:
        value = data[position:position + value_length]
        position += value_length
    position = (position + 3) & ~3
    children = []
    while position < end:
        child = parse_block(data, position)
        children.append(child[:3])
        position = (child[3] + 3) & ~3
    return key, value, children, end


def read_version(data):
    """The fixed file version (four numbers) and the strings of the first string table."""
    key, fixed, children, _ = parse_block(data, 0)
    if key != "VS_VERSION_INFO" or len(fixed) < 52:
        raise Failure(f"not a version resource: {key!r}")
    signature, _, ms, ls = struct.unpack_from("<IIII", fixed, 0)
    if signature != 0xFEEF04BD:
        raise Failure("the fixed version information has no signature")
    numbers = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    strings = {}
    for child_key, _, tables in children:
        if child_key == "StringFileInfo" and tables:
            strings = {name: value for name, value, _ in tables[0][2]}
    return numbers, strings


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip", required=True)
    parser.add_argument("--setup", required=True)
    parser.add_argument("--product", required=True)
    parser.add_argument("--wrestool", required=True)
    options = parser.parse_args()

    with open(options.product, encoding="utf-8") as file:
        product = dict(re.findall(r'^!define (\w+) "(.*)"$', file.read(), re.MULTILINE))
    version = product["VERSION"]
    if not re.fullmatch(r"\d+\.\d+\.\d+", version):
        raise Failure(f"the version {version!r} is not x.y.z")
    numbers = tuple(int(part) for part in version.split(".")) + (0,)

    with tempfile.TemporaryDirectory() as work, zipfile.ZipFile(options.zip) as archive:
        name = next(entry for entry in archive.namelist() if entry.endswith("/trochoid.exe"))
        program = archive.extract(name, work)
        program_numbers, program_strings = read_version(version_resource(options.wrestool, program))
    setup_numbers, setup_strings = read_version(version_resource(options.wrestool, options.setup))

    expected_program = {"FileDescription": DESCRIPTION, "ProductName": product["NAME"],
                        "CompanyName": product["PUBLISHER"], "LegalCopyright": product["COPYRIGHT"],
                        "FileVersion": version, "ProductVersion": version}
    expected_setup = {"ProductName": product["NAME"], "CompanyName": product["PUBLISHER"],
                      "LegalCopyright": product["COPYRIGHT"], "FileVersion": version, "ProductVersion": version}
    for what, found_numbers, strings, expected in (("trochoid.exe", program_numbers, program_strings, expected_program),
                                                   ("the setup", setup_numbers, setup_strings, expected_setup)):
        wrong = {key: strings.get(key) for key, value in expected.items() if strings.get(key) != value}
        if wrong:
            raise Failure(f"{what}: {wrong}, not {({key: expected[key] for key in wrong})}")
        if found_numbers != numbers:
            raise Failure(f"{what}: file version {found_numbers}, not {numbers}")
        print(f"{what}: {strings.get('FileDescription')!r}, {version} ({'.'.join(map(str, numbers))}), "
              f"{strings['CompanyName']}, {strings['LegalCopyright']}")


if __name__ == "__main__":
    run_test(main)
