#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""Checks the Windows downloads as they lie in dist/ (scripts/package-windows runs it last, the test
suite once more):

    check-windows-dist.py --dist DIST --version VERSION

- trochoid.exe in the zip carries one application manifest, as resource 1, with what Windows is to
  read there: asInvoker, Windows 10 and 11, per-monitor DPI awareness v2 (per monitor where that is
  not known), the UTF-8 code page, long paths, version 6 of the common controls;
- each .exe and .dll of the zip names its debug file (.gnu_debuglink), which the debug zip holds in
  the same folder, with the checksum the link gives and the same sections at the same addresses;
  the program's entry point and the main window's constructor read back from its debug file as
  their functions, the constructor with its source file and line, as a crash address would;
- SHA256SUMS holds the checksums of both zips and the setup, and they are right;
- the winget manifest: in each of its files the fields that winget's manifest schema 1.6.0 requires
  of that kind, every field one the schema has and in the form it allows; one package and version
  throughout, named as the files are; the setup with its SHA-256, nullsoft, for the user, /S.

Prints what it checked; exits 1 after naming every failure."""

import argparse
import hashlib
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile
import zlib

import yaml

ADDR2LINE = "x86_64-w64-mingw32-addr2line"
NM = "x86_64-w64-mingw32-nm"
RT_MANIFEST = 24
CREATEPROCESS_MANIFEST_RESOURCE_ID = 1


class Failures:
    def __init__(self):
        self.found = []

    def check(self, holds, what):
        if not holds:
            self.found.append(what)
        return holds


class PortableExecutable:
    """The headers, sections and resources of a PE32+ file (a 64-bit .exe or .dll)."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not a Windows executable")
        header = struct.unpack_from("<I", data, 0x3C)[0]
        if data[header:header + 4] != b"PE\0\0":
            raise ValueError("no PE header")
        _, sections, _, symbols, symbol_count, optional_size, _ = struct.unpack_from("<HHIIIHH", data,
                                                                                     header + 4)
        optional = header + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x20B:
            raise ValueError("not PE32+")
        self.entry = struct.unpack_from("<I", data, optional + 16)[0]
        self.image_base = struct.unpack_from("<Q", data, optional + 24)[0]
        directories = struct.unpack_from("<I", data, optional + 108)[0]
        # The third data directory is the resources'.
        self.resource_rva = struct.unpack_from("<I", data, optional + 112 + 16)[0] if directories > 2 else 0
        # Names longer than eight characters are "/offset" into the string table after the symbols.
        strings = symbols + 18 * symbol_count
        self.sections = []
        for index in range(sections):
            entry = optional + optional_size + 40 * index
            name = data[entry:entry + 8].rstrip(b"\0").decode("ascii")
            if name.startswith("/"):
                start = strings + int(name[1:])
                name = data[start:data.index(b"\0", start)].decode("ascii")
            virtual_size, address, raw_size, raw_offset = struct.unpack_from("<IIII", data, entry + 8)
            self.sections.append((name, address, virtual_size, raw_offset, raw_size))

    def section(self, wanted):
        for name, _, virtual_size, raw_offset, raw_size in self.sections:
            if name == wanted:
                return self.data[raw_offset:raw_offset + min(virtual_size, raw_size)]
        return None

    def layout(self):
        """The sections that are loaded, as (name, address, size)."""
        return {(name, address, size) for name, address, size, _, _ in self.sections
                if not name.startswith(".debug") and name != ".gnu_debuglink"}

    def offset(self, rva):
        for _, address, virtual_size, raw_offset, _ in self.sections:
            if address <= rva < address + virtual_size:
                return raw_offset + rva - address
        raise ValueError(f"address {rva:#x} in no section")

    def resources(self, type_id):
        """(name or id, language, bytes) of each resource of the type."""
        if not self.resource_rva:
            return []
        root = self.offset(self.resource_rva)

        def entries(directory):
            named, numbered = struct.unpack_from("<HH", self.data, directory + 12)
            for index in range(named + numbered):
                yield struct.unpack_from("<II", self.data, directory + 16 + 8 * index)

        def name_of(key):
            if not key & 0x80000000:
                return key
            start = root + (key & 0x7FFFFFFF)
            length = struct.unpack_from("<H", self.data, start)[0]
            return self.data[start + 2:start + 2 + 2 * length].decode("utf-16-le")

        found = []
        for kind, names in entries(root):
            if kind != type_id:
                continue
            for name, languages in entries(root + (names & 0x7FFFFFFF)):
                for language, leaf in entries(root + (languages & 0x7FFFFFFF)):
                    rva, size = struct.unpack_from("<II", self.data, root + leaf)
                    start = self.offset(rva)
                    found.append((name_of(name), language, self.data[start:start + size]))
        return found


MANIFEST_NAMESPACES = {
    "v1": "urn:schemas-microsoft-com:asm.v1",
    "v3": "urn:schemas-microsoft-com:asm.v3",
    "compatibility": "urn:schemas-microsoft-com:compatibility.v1",
    "s2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
    "s2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
    "s2019": "http://schemas.microsoft.com/SMI/2019/WindowsSettings",
}
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"  # and 11: Windows knows them by one id
SETTINGS = "v3:application/v3:windowsSettings/"


def check_manifest(failures, program):
    manifests = PortableExecutable(program).resources(RT_MANIFEST)
    if not failures.check(len(manifests) == 1,
                          f"trochoid.exe carries {len(manifests)} application manifests, not one"):
        return
    name, _, text = manifests[0]
    failures.check(name == CREATEPROCESS_MANIFEST_RESOURCE_ID,
                   f"the manifest is resource {name!r}, not {CREATEPROCESS_MANIFEST_RESOURCE_ID}, where "
                   "Windows looks")
    try:
        manifest = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        failures.check(False, f"the manifest is not XML: {error}")
        return

    def values(path, attribute=None):
        elements = manifest.findall(path, MANIFEST_NAMESPACES)
        return [element.get(attribute) if attribute else (element.text or "").strip() for element in elements]

    level = values("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel", "level")
    failures.check(level == ["asInvoker"], f"the manifest's execution level is {level}, not asInvoker")
    systems = values("compatibility:compatibility/compatibility:application/compatibility:supportedOS", "Id")
    failures.check(WINDOWS_10 in systems,
                   f"the manifest does not name Windows 10 and 11 as supported: {systems}")
    # Windows takes the first awareness of the list that it knows.
    awareness = [value.split(",")[0].strip() for value in values(SETTINGS + "s2016:dpiAwareness")]
    failures.check(awareness == ["PerMonitorV2"],
                   f"the manifest's DPI awareness is {awareness}, not PerMonitorV2")
    aware = values(SETTINGS + "s2005:dpiAware")
    failures.check(aware == ["true/pm"],
                   f"the manifest's DPI awareness before Windows 10 1607 is {aware}, not true/pm")
    code_page = values(SETTINGS + "s2019:activeCodePage")
    failures.check(code_page == ["UTF-8"], f"the manifest's code page is {code_page}, not UTF-8")
    long_paths = values(SETTINGS + "s2016:longPathAware")
    failures.check(long_paths == ["true"], f"the manifest's long path awareness is {long_paths}, not true")
    controls = [element.attrib for element in manifest.findall(
        "v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", MANIFEST_NAMESPACES)]
    failures.check(any(identity.get("name") == "Microsoft.Windows.Common-Controls"
                       and identity.get("version") == "6.0.0.0"
                       and identity.get("publicKeyToken") == "6595b64144ccf1df" for identity in controls),
                   f"the manifest does not depend on version 6 of the common controls: {controls}")


def addr2line(debug_file, address):
    """The function and the source file:line at ADDRESS, as the debug file has them."""
    result = subprocess.run([ADDR2LINE, "-f", "-C", "-e", debug_file, f"{address:#x}"], capture_output=True,
                            text=True, timeout=60, check=True)
    function, place = (result.stdout.splitlines() + ["", ""])[:2]
    return function, place


def check_debug(failures, program_folder, debug_folder):
    binaries = 0
    for folder, _, files in os.walk(program_folder):
        for file in sorted(files):
            if not file.lower().endswith((".exe", ".dll")):
                continue
            binaries += 1
            shipped = os.path.join(folder, file)
            relative = os.path.relpath(shipped, program_folder)
            with open(shipped, "rb") as handle:
                binary = PortableExecutable(handle.read())
            link = binary.section(".gnu_debuglink")
            if not failures.check(link is not None, f"{relative} names no debug file"):
                continue
            name = link[:link.index(b"\0")].decode()
            crc = struct.unpack_from("<I", link, (len(name) + 1 + 3) // 4 * 4)[0]
            debug_path = os.path.join(debug_folder, os.path.dirname(relative), name)
            if not failures.check(os.path.isfile(debug_path),
                                  f"{relative} names {name}, which the debug zip does not hold beside it"):
                continue
            with open(debug_path, "rb") as handle:
                debug_data = handle.read()
            failures.check(zlib.crc32(debug_data) == crc,
                           f"{relative}: the checksum of {name} is not the link's")
            debug = PortableExecutable(debug_data)
            failures.check(binary.layout() <= debug.layout() and binary.image_base == debug.image_base,
                           f"{relative}: {name} describes sections at other addresses")
            if file == "trochoid.exe":
                check_addresses(failures, binary, debug_path)
    failures.check(binaries > 0, "the zip holds no .exe or .dll")
    return binaries


def check_addresses(failures, program, debug_path):
    # A crash report gives an offset into the module: the address is the image base plus that.
    function, place = addr2line(debug_path, program.image_base + program.entry)
    failures.check(function == "WinMainCRTStartup",
                   f"trochoid.exe's entry point reads as {function!r} ({place}), not the C runtime's start")
    # One of the program's own functions, as a crash inside it would be read: with its source file.
    symbols = subprocess.run([NM, "-C", debug_path], capture_output=True, text=True, timeout=60,
                             check=True).stdout
    own = "MainFormU::TFormMain::TFormMain()"
    addresses = {int(line.split()[0], 16) for line in symbols.splitlines() if line.endswith(f" T {own}")}
    if failures.check(len(addresses) == 1, f"trochoid.exe's debug file has no {own}"):
        function, place = addr2line(debug_path, addresses.pop())
        failures.check(function == own and re.search(r"/mainwindow/MainFormU\.cpp:\d+$", place) is not None,
                       f"{own} reads as {function!r} at {place!r}, not in mainwindow/MainFormU.cpp with "
                       "its line")


def sha256(path):
    with open(path, "rb") as handle:
        return hashlib.sha256(handle.read()).hexdigest()


def check_checksums(failures, dist, downloads):
    path = os.path.join(dist, "SHA256SUMS")
    if not failures.check(os.path.isfile(path), "no SHA256SUMS in dist"):
        return
    listed = {}
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            digest, _, name = line.rstrip("\n").partition("  ")
            listed[name] = digest
    for name in downloads:
        if failures.check(name in listed, f"SHA256SUMS does not list {name}"):
            failures.check(listed[name] == sha256(os.path.join(dist, name)),
                           f"SHA256SUMS has a wrong checksum of {name}")


# What winget's manifest schema 1.6.0 asks of the fields this program's manifest has: a JSON type,
# and the pattern, lengths and values it allows.
IDENTIFIER = r'^[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}(\.[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}){1,7}$'
LOCALE = r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"
NUMBER = r"(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
URL = r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$"
TEXT = {"type": str}
FIELDS = {
    "PackageIdentifier": {"type": str, "pattern": IDENTIFIER, "max": 128},
    "PackageVersion": {"type": str, "pattern": r'^[^\\/:\*\?"<>\|\x01-\x1f]+$', "max": 128},
    "DefaultLocale": {"type": str, "pattern": LOCALE, "max": 20},
    "PackageLocale": {"type": str, "pattern": LOCALE, "max": 20},
    "ManifestType": {"type": str, "values": ["version", "installer", "defaultLocale", "locale"]},
    "ManifestVersion": {"type": str, "pattern": rf"^{NUMBER}(\.{NUMBER}){{2}}$"},
    "Publisher": {"type": str, "min": 2, "max": 256},
    "PackageName": {"type": str, "min": 2, "max": 256},
    "PackageUrl": {"type": str, "pattern": URL, "max": 2048},
    "License": {"type": str, "min": 3, "max": 512},
    "ShortDescription": {"type": str, "min": 3, "max": 256},
    "Moniker": {"type": str, "min": 1, "max": 40},
    "Tags": {"type": list, "items": {"type": str, "min": 1, "max": 40}, "max": 16, "unique": True},
    "MinimumOSVersion": {"type": str, "pattern": rf"^{NUMBER}(\.{NUMBER}){{0,3}}$"},
    "InstallerType": {"type": str, "values": ["msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix",
                                               "burn", "pwa", "portable"]},
    "Scope": {"type": str, "values": ["user", "machine"]},
    "InstallModes": {"type": list, "max": 3, "unique": True,
                     "items": {"type": str, "values": ["interactive", "silent", "silentWithProgress"]}},
    "InstallerSwitches": {"type": dict, "fields": {
        "Silent": {"type": str, "min": 1, "max": 512},
        "SilentWithProgress": {"type": str, "min": 1, "max": 512}}},
    "UpgradeBehavior": {"type": str, "values": ["install", "uninstallPrevious", "deny"]},
    "Installers": {"type": list, "min": 1, "max": 1024, "items": {
        "type": dict, "required": ["Architecture", "InstallerUrl", "InstallerSha256"], "fields": {
            "Architecture": {"type": str, "values": ["x86", "x64", "arm", "arm64", "neutral"]},
            "InstallerUrl": {"type": str, "pattern": URL, "max": 2048},
            "InstallerSha256": {"type": str, "pattern": r"^[A-Fa-f0-9]{64}$"},
        }}},
}
COMMON = ["PackageIdentifier", "PackageVersion", "ManifestType", "ManifestVersion"]
LOCALE_FIELDS = ["PackageLocale", "Publisher", "PackageName", "PackageUrl", "License", "ShortDescription",
                 "Tags"]
# Each kind of file: the fields it requires, and those it may have beside them.
KINDS = {
    "version": (COMMON + ["DefaultLocale"], []),
    "installer": (COMMON + ["Installers"], ["MinimumOSVersion", "InstallerType", "Scope", "InstallModes",
                                            "InstallerSwitches", "UpgradeBehavior"]),
    "defaultLocale": (COMMON + ["PackageLocale", "Publisher", "PackageName", "License", "ShortDescription"],
                      LOCALE_FIELDS + ["Moniker"]),
    "locale": (COMMON + ["PackageLocale"], LOCALE_FIELDS),
}


def check_value(failures, where, value, rule):
    if not failures.check(isinstance(value, rule["type"]),
                          f"{where} is {value!r}, not of the type the schema has"):
        return
    if "pattern" in rule:
        failures.check(re.search(rule["pattern"], value) is not None,
                       f"{where} {value!r} has not the schema's form")
    if "values" in rule:
        failures.check(value in rule["values"], f"{where} {value!r} is none of the schema's values")
    if isinstance(value, (str, list)):
        failures.check(rule.get("min", 0) <= len(value) <= rule.get("max", len(value)),
                       f"{where} has a length the schema does not allow")
    if isinstance(value, list):
        if rule.get("unique"):
            failures.check(len({repr(item) for item in value}) == len(value), f"{where} repeats an item")
        for index, item in enumerate(value):
            check_value(failures, f"{where}[{index}]", item, rule["items"])
    if isinstance(value, dict):
        for key in rule.get("required", []):
            failures.check(key in value, f"{where} lacks {key}, which the schema requires")
        for key, item in value.items():
            if failures.check(key in rule["fields"],
                              f"{where} has {key}, which the schema does not know here"):
                check_value(failures, f"{where}.{key}", item, rule["fields"][key])


def check_winget(failures, folder, version, setup):
    before = len(failures.found)
    if not failures.check(os.path.isdir(folder), f"no winget manifest in {folder}"):
        return
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as handle:
            try:
                files[name] = yaml.safe_load(handle)
            except yaml.YAMLError as error:
                failures.check(False, f"winget {name} is not YAML: {error}")
    kinds = {}
    for name, fields in files.items():
        if not failures.check(isinstance(fields, dict), f"winget {name} holds no fields"):
            continue
        kind = fields.get("ManifestType")
        if not failures.check(kind in KINDS, f"winget {name} is of no kind the schema has: {kind!r}"):
            continue
        kinds.setdefault(kind, []).append((name, fields))
        required, optional = KINDS[kind]
        for key in required:
            failures.check(key in fields,
                           f"winget {name} lacks {key}, which the schema requires of a {kind} file")
        for key, value in fields.items():
            if failures.check(key in required + optional,
                              f"winget {name} has {key}, which a {kind} file has not"):
                check_value(failures, f"winget {name}: {key}", value, FIELDS[key])
        failures.check(fields.get("ManifestVersion") == "1.6.0", f"winget {name} is not of schema 1.6.0")
        failures.check(fields.get("PackageVersion") == version, f"winget {name} is of another version")
    for kind in ("version", "installer", "defaultLocale"):
        failures.check(len(kinds.get(kind, [])) == 1, f"the winget manifest has not one {kind} file")
    if len(failures.found) > before:
        return
    (version_name, version_fields), = kinds["version"]
    identifier = version_fields["PackageIdentifier"]
    failures.check(all(fields["PackageIdentifier"] == identifier for fields in files.values()),
                   "the winget files name more than one package")
    failures.check(version_name == f"{identifier}.yaml", f"the winget version file is named {version_name}")
    (installer_name, installer), = kinds["installer"]
    failures.check(installer_name == f"{identifier}.installer.yaml",
                   f"the winget installer file is named {installer_name}")
    for name, fields in kinds["defaultLocale"] + kinds.get("locale", []):
        failures.check(name == f"{identifier}.locale.{fields['PackageLocale']}.yaml",
                       f"winget {name} is misnamed")
    (_, default), = kinds["defaultLocale"]
    failures.check(default["PackageLocale"] == version_fields["DefaultLocale"],
                   "the winget default locale has no file of its own")
    failures.check(installer.get("InstallerType") == "nullsoft", "the winget installer is not nullsoft")
    failures.check(installer.get("Scope") == "user", "the winget installer is not for the user")
    failures.check(installer.get("InstallerSwitches", {}).get("Silent") == "/S",
                   "the winget installer's silent switch is not /S")
    entries = installer["Installers"]
    failures.check(len(entries) == 1 and entries[0]["Architecture"] == "x64",
                   "winget names not one x64 setup")
    failures.check(entries[0]["InstallerSha256"].lower() == sha256(setup),
                   "the winget installer's SHA-256 is not the setup's")
    failures.check(entries[0]["InstallerUrl"].endswith("/" + os.path.basename(setup)),
                   "the winget installer's address does not name the setup")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()

    name = f"trochoid-{args.version}-windows-x86_64"
    downloads = [f"{name}.zip", f"{name}-debug.zip", f"trochoid-{args.version}-setup.exe"]
    failures = Failures()
    for download in downloads:
        failures.check(os.path.isfile(os.path.join(args.dist, download)), f"no {download} in {args.dist}")
    if failures.found:
        print("\n".join(f"FAILED: {failure}" for failure in failures.found), file=sys.stderr)
        sys.exit(1)

    with tempfile.TemporaryDirectory() as work:
        for download in downloads[:2]:
            with zipfile.ZipFile(os.path.join(args.dist, download)) as archive:
                archive.extractall(os.path.join(work, download))
        program_folder = os.path.join(work, downloads[0], name)
        with open(os.path.join(program_folder, "trochoid.exe"), "rb") as handle:
            check_manifest(failures, handle.read())
        binaries = check_debug(failures, program_folder, os.path.join(work, downloads[1], name))
    check_checksums(failures, args.dist, downloads)
    check_winget(failures, os.path.join(args.dist, f"trochoid-{args.version}-winget"), args.version,
                 os.path.join(args.dist, downloads[2]))

    if failures.found:
        print("\n".join(f"FAILED: {failure}" for failure in failures.found), file=sys.stderr)
        sys.exit(1)
    print(f"checked: trochoid.exe's manifest; the debug files of {binaries} .exe and .dll files; SHA256SUMS; "
          "the winget manifest")


if __name__ == "__main__":
    main()
