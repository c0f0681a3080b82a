#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""Writes the manifest that winget installs the Windows setup by (scripts/package-windows):

    winget-manifest.py --release RELEASE.json --metainfo METAINFO --setup SETUP --out FOLDER

in the multi-file form of manifest schema 1.6.0 that winget's package repository takes: the version
file, the installer file and one file for each locale, the Japanese one the default. The release
(version, publisher, name, home page, software-centre id) is CMake's (app/Windows.cmake); the English
name, the summaries in English and Japanese, the licence and the categories are the software-centre
entry's (app/trochoid.metainfo.xml.in). The setup is to be downloaded from the home page's folder,
under the name scripts/package-windows gives it; its SHA-256 is that of SETUP."""

import argparse
import hashlib
import json
import os
import shutil
import xml.etree.ElementTree as ElementTree

MANIFEST_VERSION = "1.6.0"
DEFAULT_LOCALE = "ja-JP"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Windows 10 1809, the oldest that Qt 6 runs on.
MINIMUM_OS_VERSION = "10.0.17763.0"


def scalar(value):
    # A JSON string is a YAML double-quoted scalar: every character kept, nothing read as a number.
    return json.dumps(value, ensure_ascii=False)


def write(path, kind, fields):
    schema = f"https://aka.ms/winget-manifest.{kind}.{MANIFEST_VERSION}.schema.json"
    lines = ["# Written by scripts/package-windows.", f"# yaml-language-server: $schema={schema}", ""]
    for key, value in fields:
        if isinstance(value, list) and value and isinstance(value[0], dict):
            lines.append(f"{key}:")
            for item in value:
                for index, (item_key, item_value) in enumerate(item.items()):
                    lines.append(f"{'  - ' if index == 0 else '    '}{item_key}: {scalar(item_value)}")
        elif isinstance(value, list):
            lines.append(f"{key}:")
            lines.extend(f"  - {scalar(item)}" for item in value)
        elif isinstance(value, dict):
            lines.append(f"{key}:")
            lines.extend(f"  {item_key}: {scalar(item_value)}" for item_key, item_value in value.items())
        else:
            lines.append(f"{key}: {scalar(value)}")
    lines += [f"ManifestType: {kind}", f"ManifestVersion: {MANIFEST_VERSION}", ""]
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(lines))


def localised(component, tag, language):
    """The element's text in LANGUAGE, or the one without a language for English."""
    for element in component.findall(tag):
        if element.get(XML_LANG, "en") == language:
            return " ".join(element.text.split())
    raise SystemExit(f"the software-centre entry has no {tag} in {language}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--release", required=True)
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("--setup", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    with open(args.release, encoding="utf-8") as file:
        release = json.load(file)
    component = ElementTree.parse(args.metainfo).getroot()
    with open(args.setup, "rb") as file:
        sha256 = hashlib.sha256(file.read()).hexdigest().upper()

    # Publisher.Package, from the software-centre id without its top-level domain.
    identifier = ".".join(release["app_id"].split(".")[1:])
    version = release["version"]
    head = [("PackageIdentifier", identifier), ("PackageVersion", version)]
    tags = [category.text.lower() for category in component.iter("category")]

    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    write(os.path.join(args.out, f"{identifier}.yaml"), "version",
          head + [("DefaultLocale", DEFAULT_LOCALE)])
    # The setup installs for the user who runs it (no administrator), silently with /S, and over an
    # older version in place.
    write(os.path.join(args.out, f"{identifier}.installer.yaml"), "installer", head + [
        ("MinimumOSVersion", MINIMUM_OS_VERSION),
        ("InstallerType", "nullsoft"),
        ("Scope", "user"),
        ("InstallModes", ["interactive", "silent", "silentWithProgress"]),
        ("InstallerSwitches", {"Silent": "/S", "SilentWithProgress": "/S"}),
        ("UpgradeBehavior", "install"),
        ("Installers", [{
            "Architecture": "x64",
            "InstallerUrl": f"{release['homepage']}/{os.path.basename(args.setup)}",
            "InstallerSha256": sha256,
        }]),
    ])
    for locale, language in ((DEFAULT_LOCALE, "ja"), ("en-US", "en")):
        kind = "defaultLocale" if locale == DEFAULT_LOCALE else "locale"
        extra = [("Moniker", "trochoid")] if kind == "defaultLocale" else []
        write(os.path.join(args.out, f"{identifier}.locale.{locale}.yaml"), kind, head + [
            ("PackageLocale", locale),
            ("Publisher", release["publisher"]),
            # The default locale's name is the one the installer gives Apps & features.
            ("PackageName",
             release["name"] if kind == "defaultLocale" else localised(component, "name", language)),
            ("PackageUrl", release["homepage"]),
            ("License", component.findtext("project_license")),
            ("ShortDescription", localised(component, "summary", language)),
        ] + extra + [("Tags", tags)])


if __name__ == "__main__":
    main()
