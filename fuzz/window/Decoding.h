// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The input's format, and its decoding into the actions that the driver does: a function of the
// input's bytes alone.
//
// An input is a sequence of ops: an op byte, then its argument bytes. Bytes missing at the end
// read as zero. The op byte falls into one of these ranges:
//
//   op byte  action                      arguments
//   0–35     press a button              button, modifiers, target
//   36–55    move the pointer            modifiers, target
//   56–79    release a button            button, where [, target]
//   80–119   click, or double click      button, modifiers, target
//   120–135  key down                    key, modifiers
//   136–145  key up                      key, modifiers
//   146–185  key stroke (down, up)       key, modifiers
//   186–205  type a text                 text
//   206–239  timer ticks                 count
//   240–251  resize the window           how, width, height
//   252–255  pause                       periods
//
// - button: mod 8; 0–3 left, 4 right, 5 middle, 6 back, 7 forward.
// - modifiers: mod 16 below 8 none; otherwise bit 0 Shift, bit 1 Ctrl, bit 2 Alt. For a click,
//   bits 4–6 all set make it a double click.
// - where (release): modifiers as above; bit 7 set: the pointer first moves to a target, which
//   follows; otherwise the button goes up where the pointer is.
// - target, four bytes: the control (mod 13: the canvas, the zoom slider, the speed slider, the
//   two scroll bars, the four boxes, 描画, 終了, the window itself, or outside the window); how to
//   aim (mod 4: its centre, any point of it, one of its parts, near one of its edges); two bytes
//   for the point. A press or a release at a target moves the pointer there first.
// - key: an index into the key table (arrows, Tab, Return, editing keys, digits and letters).
// - text: below 192, an index into the list of texts; otherwise a length (1–24) and as many
//   characters of the alphabet "0123456789.,-+eE x".
// - count: 1 + byte mod 16 ticks, each a period of the timer running out (none while it is off).
// - how: mod 4: maximise; restore; a size from a list of sizes (width, height index it); any size
//   up to 2041 (8 × byte + 1). A maximised window is restored first, as a window manager does.
// - periods: 1 + byte mod 4: the timer's period runs out that many times, with the event loop run
//   after each, as while the user waits.
//
// When the error box opens, it reads one byte: how many of the next actions (mod 8) the user does
// in the box before answering it. A context menu reads one byte too: how many of the next actions
// (mod 6) go to the menu before it is closed.
#pragma once

#include <vector>

#include "Action.h"
#include "FuzzReader.h"

namespace WindowFuzz {

// Reads the next op of In: the actions it stands for, in the order they are done. The input is
// decoded one op at a time, as the actions are taken, since a box or a menu reads its byte from
// wherever the input is when it opens.
std::vector<TAction> DecodeOp(TFuzzReader& In);

// The byte an error box reads when it opens: how many of the next actions go to it.
int BoxActions(TFuzzReader& In);
// The byte a context menu reads when it opens: how many of the next actions go to it.
int MenuActions(TFuzzReader& In);

}  // namespace WindowFuzz
