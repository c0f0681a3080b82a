#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""Where the program put its controls, read from its start-up log by the Python tests and the
scripts that drive the real program from outside (the Wine tests, scripts/screenshot).

The log's category and the line's text are read from platform/desktop/StartupLog.h, which the
program writes the log with, so that they are defined once.

    StartupLog.py --rules         prints the logging rules that turn the log on
    StartupLog.py LOG NAME...     prints "x y width height" of each named control in LOG (in the
                                  window's client pixels), one a line; fails if one is missing
"""

import os
import re
import sys

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "desktop",
                      "StartupLog.h")


def _definition(pattern):
    with open(HEADER, encoding="utf-8") as header:
        found = re.search(pattern, header.read())
    if not found:
        raise LookupError(f"{HEADER} defines no {pattern!r}")
    return found.group(1)


def logging_rules():
    """The value of QT_LOGGING_RULES that turns the start-up log on."""
    return _definition(r'StartupLogName\[\]\s*=\s*"([^"]+)"') + ".debug=true"


def controls(log):
    """The controls in the text of a log, as {name: (x, y, width, height)} in the window's client
    pixels; of a name written more than once, the first."""
    text = _definition(r'ControlLine\{"([^"]+)"\}')
    # As StartupLog.h reads it: the name (no spaces) at %1, a whole number at each further %N.
    pieces = [re.escape(piece) for piece in re.split(r"%\d", text)]
    pattern = pieces[0] + "".join((r"(\S+)" if gap == 0 else r"(-?\d+)") + piece
                                  for gap, piece in enumerate(pieces[1:]))
    found = {}
    for match in re.finditer(pattern, log):
        found.setdefault(match.group(1), tuple(int(number) for number in match.groups()[1:]))
    return found


def main(arguments):
    if arguments == ["--rules"]:
        print(logging_rules())
        return 0
    if len(arguments) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(arguments[0], encoding="utf-8", errors="replace") as log:
        placed = controls(log.read())
    missing = [name for name in arguments[1:] if name not in placed]
    if missing:
        print(f"StartupLog.py: {arguments[0]} does not say where {', '.join(missing)} is", file=sys.stderr)
        return 1
    for name in arguments[1:]:
        print(*placed[name])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
