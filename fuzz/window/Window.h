// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The main window the target drives. Making one takes longer than most inputs, so one window
// serves input after input: after each, it is reset to the state of a fresh one (its canvas and
// view, the boxes and their undo stacks, the sliders and scroll bars, the focus, the pointer, the
// press guard's record of the buttons, the timer), and a check compares what it shows of its state
// with a fresh window's. An input that closes it (終了) gets it back likewise, as a new start of the
// program would show it.
#pragma once

#include <QSize>
#include <string>

namespace MainFormU {
class TFormMain;
}

namespace WindowFuzz {

// The window, made at the first call: shown and laid out with its canvas made, its timer in
// manual mode.
MainFormU::TFormMain& TheWindow();

// After the input closed the window (終了): the window as a new start of the program shows it,
// the same window or, where it cannot be brought back to that, a new one.
void ReopenWindow();

// Brings the window back to the state of a fresh one once an input is over (its final part leaves
// no box or menu open and no button held). Fails when the state differs from a fresh window's.
void ResetWindow();

// The window's size at the start, maximised.
QSize MaximisedSize();

// The window's state as far as the checks see it, a line for each part: the window, every control
// and what it holds, the canvas's picture and view, the model. With Timers, also the timers that
// run on real time (a triple click in a box), which only a reset window has for certain run out.
std::string WindowState(bool Timers);

}  // namespace WindowFuzz
