// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The properties the window target checks.
//
// After every action: at most one report per action, and none while a box is open (ticks, resizes
// and pauses go on behind it); once a box has been answered, no control
// keeps a press in progress (no slider or scroll bar repeating or dragged, no button down, no drag
// on the canvas). After the sequence every mouse button is released, after which no slider
// repeats its step and quiet ticks bring no report other than the one that ends a failing run;
// then typing 1, 1, 1 into the three boxes and pressing Enter runs to the length 8.0000.
#pragma once

namespace WindowFuzz {

// Fails when a control keeps a press in progress; with RepeatOnly, only when one goes on by
// itself (a slider or scroll bar that repeats its step).
void ExpectNoPress(const char* When, bool RepeatOnly = false);

// Notes what keeps a press in progress, if anything (for the trace).
void NotePress();

// The checks after the sequence, ending with the run of 1, 1, 1.
void AfterTheSequence();

}  // namespace WindowFuzz
