// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The main window the target drives: its making and unmaking.
#pragma once

#include <QSize>

namespace MainFormU {
class TFormMain;
}

namespace WindowFuzz {

// A fresh main window, shown and laid out with its canvas made, its timer in manual mode; the run
// drives it from now on.
MainFormU::TFormMain& MakeWindow();
void DestroyWindow();

// The window's size at the start, maximised.
QSize MaximisedSize();

}  // namespace WindowFuzz
