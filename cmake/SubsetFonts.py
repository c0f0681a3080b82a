#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
"""Cuts fonts down to the characters the program needs, for the browser build.

  SubsetFonts.py OUTDIR FONT... -- SOURCE...

Kept: every character inside a string literal of the SOURCE files (the program's own texts), and
what a user may type into a number box or see echoed in an error message: printable ASCII, the
ideographic space and CJK punctuation, hiragana and katakana, and the full-width and half-width
forms that a Japanese input method writes. Other characters show as Qt's box for a missing glyph.
Hinting is dropped: Qt renders the glyphs unhinted at any scale anyway. Each font is written to
OUTDIR under its own file name.
"""
import os
import re
import sys

from fontTools import subset

# A C++ string literal, with escapes; raw strings are not used by the program.
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
RANGES = [
    (0x20, 0x7E),      # ASCII
    (0xA0, 0xFF),      # Latin-1: the no-break space, the signs a locale may use
    (0x3000, 0x303F),  # ideographic space and CJK punctuation
    (0x3041, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0xFF01, 0xFF9F),  # full-width ASCII forms, half-width katakana
]


def characters(sources):
    found = set()
    for source in sources:
        with open(source, encoding="utf-8") as f:
            for literal in LITERAL.findall(f.read()):
                found.update(ch for ch in literal[1:-1] if ord(ch) > 0x7E)
    for first, last in RANGES:
        found.update(chr(c) for c in range(first, last + 1))
    return "".join(sorted(found))


def main(argv):
    if "--" not in argv or len(argv) < 4:
        sys.exit(__doc__)
    split = argv.index("--")
    outdir, fonts, sources = argv[1], argv[2:split], argv[split + 1 :]
    text = characters(sources)
    os.makedirs(outdir, exist_ok=True)
    for font in fonts:
        options = subset.Options()
        options.hinting = False
        options.desubroutinize = True
        options.name_languages = ["*"]
        loaded = subset.load_font(font, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(loaded)
        subset.save_font(loaded, os.path.join(outdir, os.path.basename(font)), options)


if __name__ == "__main__":
    main(sys.argv)
