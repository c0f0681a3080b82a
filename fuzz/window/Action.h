// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// An action of the window target: one primitive thing a user or the desktop does (a button going
// down or up, a move of the pointer, a key going down or up), a period of the timer running out,
// a resize, or a pause. Plain data: the input decodes into these (Decoding.h), the driver does them
// (Driving.h).
#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>
#include <string>

namespace WindowFuzz {

enum class TKind : std::uint8_t { Press, Move, Release, KeyDown, KeyUp, Tick, Resize, Pause };

// A point of the window or beyond it, as the input names it (Aiming.h finds where it lies).
struct TTarget {
  std::uint8_t Control = 0, Select = 0, A = 0, B = 0;
};

struct TAction {
  TKind Kind = TKind::Tick;
  Qt::MouseButton Button = Qt::LeftButton;
  Qt::KeyboardModifiers Mods;
  std::optional<TTarget> Target;  // none: where the pointer is
  bool Quick = false;             // a press that makes a double click with the one before
  Qt::Key Key = Qt::Key_unknown;
  QString Text;
  int A = 0, B = 0, C = 0;  // resize: how, width, height; pause: periods
};

const char* KindName(TKind Kind);
// The action in one line, for the trace.
std::string Describe(const TAction& A);

}  // namespace WindowFuzz
