// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The actions' names, for the trace.
#include "Action.h"

#include <cstdio>

namespace WindowFuzz {

// Turns an action into one line of trace text: Describe picks a format by the action's kind and
// takes the leading word from KindName. Neither function keeps state.
const char* KindName(TKind K) {
  switch (K) {
    case TKind::Press:
      return "press";
    case TKind::Move:
      return "move";
    case TKind::Release:
      return "release";
    case TKind::KeyDown:
      return "key down";
    case TKind::KeyUp:
      return "key up";
    case TKind::Tick:
      return "tick";
    case TKind::Resize:
      return "resize";
    case TKind::Pause:
      return "pause";
  }
  return "?";
}

std::string Describe(const TAction& A) {
  char Buffer[256];
  switch (A.Kind) {
    case TKind::Press:
    case TKind::Move:
    case TKind::Release:
      std::snprintf(Buffer, sizeof Buffer, "%s button %#x mods %#x%s", KindName(A.Kind), unsigned(A.Button),
                    unsigned(A.Mods.toInt()), A.Quick ? " (double click)" : "");
      break;
    case TKind::KeyDown:
    case TKind::KeyUp:
      // The array from toUtf8() lives until this statement ends, so its pointer must not be kept
      // for later. Long text is cut to fit, as snprintf stops at the buffer's size.
      std::snprintf(Buffer, sizeof Buffer, "%s %#x '%s' mods %#x", KindName(A.Kind), unsigned(A.Key),
                    A.Text.toUtf8().constData(), unsigned(A.Mods.toInt()));
      break;
    default:
      // A resize with A 1, B 640 and C 480 gives "resize 1 640 480".
      std::snprintf(Buffer, sizeof Buffer, "%s %d %d %d", KindName(A.Kind), A.A, A.B, A.C);
      break;
  }
  return Buffer;
}

}  // namespace WindowFuzz
