#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The design's fonts on a Windows of any display language, under Wine:

    WineFontsTest.py --zip ZIP --work FOLDER

A Japanese Windows lists MS PGothic and MS Gothic under their Japanese names, any other under their
English ones. Each is played by a Wine prefix of its own whose registry makes Debian's IPA fonts
answer to the one pair of names only (Wine's font replacements), beside the IPA fonts under their
own names. In each, the program from the zip must set its captions in the design's proportional font
and its panels in the fixed-pitch one, by the name that prefix gives them: the start-up log says
which family each font resolved to. Both of Qt's font databases are tried (GDI, the default of Qt
6.4, and DirectWrite, that of Qt 6.8) where Wine lists the replacements to both: Wine 8's GDI and
DirectWrite do, Wine 10's DirectWrite no longer does (there the real fonts, which DirectWrite lists
under every name they have, cannot be played by replacements), and the test says so. Every wait has
a bound."""

import os
import re
import subprocess

from WineSession import WINE, Failure, Session, run_test, zip_options

REPLACEMENTS = r"HKCU\Software\Wine\Fonts\Replacements"
# The design's fonts as the program asks for them (mainwindow/Controls.cpp).
PROPORTIONAL = "ＭＳ Ｐゴシック"
FIXED = "ＭＳ ゴシック"
# Each Windows: its work folder, and what the two families are called there with the Debian font
# that plays each.
WINDOWS = {
    "an English Windows": ("english", {PROPORTIONAL: ("MS PGothic", "IPAPGothic"),
                                       FIXED: ("MS Gothic", "IPAGothic")}),
    "a Japanese Windows": ("japanese", {PROPORTIONAL: (PROPORTIONAL, "IPAPGothic"),
                                        FIXED: (FIXED, "IPAGothic")}),
}
FONT_DATABASES = ("fontengine=gdi", "fontengine=directwrite")
# The first Wine whose DirectWrite leaves the font replacements out of the families it lists.
DIRECTWRITE_WITHOUT_REPLACEMENTS = (10,)
# The line platform/desktop/DesignFonts.cpp writes for each font it makes.
FONT_LINE = re.compile(r"^trochoid\.startup: font (.+?) (\d+) px( bold)?: (.*?)\r?$", re.MULTILINE)


def resolved_fonts(session, program, database, log_path):
    """The (design family, pixel size, bold, resolved family) of each font the program made."""
    env = dict(session.env)
    # Wine hands the program QT_* variables only as WINEQT_*.
    env.update(WINEQT_QPA_PLATFORM=f"windows:{database}", WINEQT_LOGGING_RULES="trochoid.startup.debug=true",
               WINEQT_FORCE_STDERR_LOGGING="1")
    with open(log_path, "wb") as log:
        app = subprocess.Popen([WINE, program], env=env, cwd=os.path.dirname(log_path),
                               stdout=subprocess.DEVNULL, stderr=log)
    session.processes.append(app)
    # The fonts are made with the window, before it is shown.
    session.find_window(app)
    session.kill_wine()
    app.wait(30)
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    fonts = [(design, int(size), bool(bold), family)
             for design, size, bold, family in FONT_LINE.findall(text)]
    return fonts, text


def described(design, size, bold):
    return f"{design} {size} px{' bold' if bold else ''}"


def wine_version(session):
    """Wine's version as numbers ("wine-10.0" is (10, 0))."""
    text = session.run([WINE, "--version"]).stdout.strip()
    match = re.match(r"wine-(\d+)\.(\d+)", text)
    if not match:
        raise Failure(f"Wine names no version: {text!r}")
    return tuple(int(n) for n in match.groups())


def font_databases(session):
    """The font databases of Qt that see the font replacements under this Wine."""
    if wine_version(session) >= DIRECTWRITE_WITHOUT_REPLACEMENTS:
        print(f"{' '.join(session.run([WINE, '--version']).stdout.split())}: its DirectWrite lists no font "
              "replacements, so only Qt's GDI font database can be tried here")
        return FONT_DATABASES[:1]
    return FONT_DATABASES


def check_windows(work, program, name, folder, families):
    os.makedirs(os.path.join(work, folder))
    session = Session(os.path.join(work, folder))
    try:
        session.start_desktop()
        for design, (alias, debian) in families.items():
            added = session.run([WINE, "reg", "add", REPLACEMENTS, "/v", alias, "/d", debian, "/f"])
            if added.returncode != 0:
                raise Failure(f"reg add {alias}: {added.stderr.strip()}")
        session.wait_for_wine()
        for database in font_databases(session):
            fonts, log = resolved_fonts(session, program, database,
                                        os.path.join(session.work, f"{database.split('=')[1]}.log"))
            designs = {font[0] for font in fonts}
            if designs != set(families):
                raise Failure(f"{name}, {database}: the log names the fonts {sorted(designs)}, not "
                              f"{sorted(families)}:\n{log[-2000:]}")
            for design, size, bold, family in fonts:
                wanted = families[design][0]
                if family != wanted:
                    raise Failure(f"{name}, {database}: {described(design, size, bold)} resolved to "
                                  f"{family!r}, not {wanted!r}")
            print(f"{name}, {database}: " + ", ".join(
                f"{described(design, size, bold)} as {family}" for design, size, bold, family in fonts))
    finally:
        session.stop()


def main():
    options = zip_options()
    program = os.path.join(options.folder, "trochoid.exe")
    for name, (folder, families) in WINDOWS.items():
        check_windows(options.work, program, name, folder, families)


if __name__ == "__main__":
    run_test(main)
