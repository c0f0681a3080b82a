// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Decoding the input (its format is described in Decoding.h).
#include "Decoding.h"

#include <iterator>

namespace WindowFuzz {

namespace {

// The ranges of the box's and the menu's byte.
constexpr int kMaxBoxActions = 8;
// Both constants are used as a modulus, so they are one above the largest count: a box takes 0–7
// actions, a menu 0–5.
constexpr int kMaxMenuActions = 6;

// Where the ops put their actions.
using TActions = std::vector<TAction>;

Qt::MouseButton ButtonOf(std::uint8_t B) {
  switch (B % 8) {
    case 4:
      return Qt::RightButton;
    case 5:
      return Qt::MiddleButton;
    case 6:
      return Qt::BackButton;
    case 7:
      return Qt::ForwardButton;
    default:
      return Qt::LeftButton;
  }
}

// Mostly none; otherwise any mix of Shift, Ctrl and Alt.
Qt::KeyboardModifiers ModsOf(std::uint8_t B) {
  Qt::KeyboardModifiers Mods;
  // Bit 3 must be set before bits 0–2 count: 0x03 gives none, 0x0B gives Shift and Ctrl. The upper
  // four bits are ignored here, which leaves them free for flags of a release or a click.
  if (B % 16 < 8) return Mods;
  if (B & 1) Mods |= Qt::ShiftModifier;
  if (B & 2) Mods |= Qt::ControlModifier;
  if (B & 4) Mods |= Qt::AltModifier;
  return Mods;
}

// The bytes are kept raw. Do resolves them when the action runs, so the point fits the size the
// window has by then.
TTarget ReadTarget(TFuzzReader& In) {
  TTarget T;
  T.Control = In.Byte();
  T.Select = In.Byte();
  T.A = In.Byte();
  T.B = In.Byte();
  return T;
}

struct TKey {
  Qt::Key Key;
  const char* Text;
};
// An entry's position is part of the input format: inserting or moving one makes existing inputs
// press other keys.
constexpr TKey Keys[] = {
    {Qt::Key_Left, ""},        {Qt::Key_Right, ""},      {Qt::Key_Up, ""},       {Qt::Key_Down, ""},
    {Qt::Key_Tab, "\t"},       {Qt::Key_Backtab, ""},    {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},
    {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_Home, ""},     {Qt::Key_End, ""},
    {Qt::Key_Escape, "\x1b"},  {Qt::Key_Space, " "},     {Qt::Key_PageUp, ""},   {Qt::Key_PageDown, ""},
    {Qt::Key_0, "0"},          {Qt::Key_1, "1"},         {Qt::Key_2, "2"},       {Qt::Key_5, "5"},
    {Qt::Key_9, "9"},          {Qt::Key_Period, "."},    {Qt::Key_Comma, ","},   {Qt::Key_Minus, "-"},
    {Qt::Key_Plus, "+"},       {Qt::Key_E, "e"},         {Qt::Key_A, "a"},       {Qt::Key_B, "b"},
    {Qt::Key_C, "c"},          {Qt::Key_V, "v"},         {Qt::Key_X, "x"},       {Qt::Key_Z, "z"},
};

// Texts a user may type: numbers, nonsense, numbers far beyond any sensible range.
const char* const Texts[] = {"1",
                             "0",
                             "-1",
                             "2.5",
                             "3",
                             "abc",
                             "1e308",
                             "1e309",
                             "-1e309",
                             "1e-400",
                             "4.9e-324",
                             "1e7",
                             "1e5",
                             "100",
                             "1000000",
                             "0.0001",
                             "-0",
                             "NaN",
                             "inf",
                             "-inf",
                             "1,5",
                             "1.5.5",
                             "--1",
                             "+1",
                             ".5",
                             "5.",
                             "e5",
                             "1e",
                             " ",
                             "<b>2</b>",
                             "0x10",
                             "2147483648",
                             "1e18",
                             "-2147483649",
                             "12345678901234567890123456789012345678901234567890",
                             "1.7976931348623157e308",
                             "6e-6",
                             "63",
                             "1e-5",
                             "\xef\xbc\x91\xef\xbc\x92",
                             "-1e5",
                             "0.5",
                             "10",
                             "2e9"};

QString ReadText(TFuzzReader& In) {
  const std::uint8_t Select = In.Byte();
  // The list holds a non-ASCII entry, so it has to be read as UTF-8. With 44 texts, byte 50 picks
  // index 6, "1e308".
  if (Select < 192) return QString::fromUtf8(Texts[Select % std::size(Texts)]);
  static const char Alphabet[] = "0123456789.,-+eE x";
  QString Text;
  const int Length = 1 + In.Byte() % 24;
  // The - 1 leaves out the terminating null, which would otherwise be typed as a character.
  for (int I = 0; I < Length; ++I) Text += QChar(Alphabet[In.Byte() % (sizeof Alphabet - 1)]);
  return Text;
}

// The text doesn't depend on the modifiers: Key_C with Ctrl still carries "c".
void PushKey(TActions& Out, TKind Kind, const TKey& K, Qt::KeyboardModifiers Mods) {
  TAction A;
  A.Kind = Kind;
  A.Key = K.Key;
  A.Text = QString::fromLatin1(K.Text);
  A.Mods = Mods;
  Out.push_back(A);
}

void PushMouse(TActions& Out, TKind Kind, Qt::MouseButton Button, Qt::KeyboardModifiers Mods,
               std::optional<TTarget> Target, bool Quick = false) {
  // The pointer moves to a press or a release elsewhere before the button changes, as real input
  // does (Qt would otherwise make up the move as part of the press).
  if (Target && Kind != TKind::Move) {
    // This recurses only once, as the inner call is a move. A press at a target thus becomes two
    // actions, the move and then the press.
    PushMouse(Out, TKind::Move, Qt::NoButton, Mods, Target);
    // Without a target, Do uses the pointer's position, so the button changes where the move ended
    // even if the move altered the window's layout.
    Target.reset();
  }
  TAction A;
  A.Kind = Kind;
  A.Button = Button;
  A.Mods = Mods;
  A.Target = Target;
  A.Quick = Quick;
  Out.push_back(A);
}

// The ops, by the last op byte of each range.

void DecodePress(TFuzzReader& In, TActions& Out) {
  // Button and modifiers are read in statements of their own because C++ doesn't fix the order in
  // which a call's arguments are evaluated. Decoding knows nothing of held buttons: Do turns a
  // press of a held button into a release.
  const Qt::MouseButton Button = ButtonOf(In.Byte());
  const Qt::KeyboardModifiers Mods = ModsOf(In.Byte());
  PushMouse(Out, TKind::Press, Button, Mods, ReadTarget(In));
}

void DecodeMove(TFuzzReader& In, TActions& Out) {
  const Qt::KeyboardModifiers Mods = ModsOf(In.Byte());
  PushMouse(Out, TKind::Move, Qt::NoButton, Mods, ReadTarget(In));
}

void DecodeRelease(TFuzzReader& In, TActions& Out) {
  const Qt::MouseButton Button = ButtonOf(In.Byte());
  const std::uint8_t Where = In.Byte();
  // 0x89, for example, means Shift and a target that follows; 0x09 means Shift alone, and the op
  // ends after this byte.
  PushMouse(Out, TKind::Release, Button, ModsOf(Where),
            Where & 0x80 ? std::optional<TTarget>(ReadTarget(In)) : std::nullopt);
}

void DecodeClick(TFuzzReader& In, TActions& Out) {
  const Qt::MouseButton Button = ButtonOf(In.Byte());
  const std::uint8_t ModsByte = In.Byte();
  const Qt::KeyboardModifiers Mods = ModsOf(ModsByte);
  PushMouse(Out, TKind::Press, Button, Mods, ReadTarget(In));
  PushMouse(Out, TKind::Release, Button, Mods, std::nullopt);
  if ((ModsByte & 0x70) == 0x70) {
    // Quick makes SendMouse stamp this press one millisecond after the first one. With the first
    // press at 10, the release moves the clock on to 511, yet this press gets 11, within Qt's
    // double click interval.
    PushMouse(Out, TKind::Press, Button, Mods, std::nullopt, true);
    PushMouse(Out, TKind::Release, Button, Mods, std::nullopt);
  }
}

const TKey& ReadKey(TFuzzReader& In) { return Keys[In.Byte() % std::size(Keys)]; }

void DecodeKeyDown(TFuzzReader& In, TActions& Out) {
  const TKey& K = ReadKey(In);
  PushKey(Out, TKind::KeyDown, K, ModsOf(In.Byte()));
}

void DecodeKeyUp(TFuzzReader& In, TActions& Out) {
  const TKey& K = ReadKey(In);
  PushKey(Out, TKind::KeyUp, K, ModsOf(In.Byte()));
}

void DecodeKeyStroke(TFuzzReader& In, TActions& Out) {
  const TKey& K = ReadKey(In);
  const Qt::KeyboardModifiers Mods = ModsOf(In.Byte());
  PushKey(Out, TKind::KeyDown, K, Mods);
  PushKey(Out, TKind::KeyUp, K, Mods);
}

void DecodeText(TFuzzReader& In, TActions& Out) {
  for (const QChar C : ReadText(In)) {
    TAction A;
    // Qt's key codes for printable ASCII equal the upper-case character codes, so "e" gives Key_E.
    // The text keeps the case, and for other characters it alone says what was typed.
    A.Key = C.unicode() < 128 ? static_cast<Qt::Key>(C.toUpper().unicode()) : Qt::Key_unknown;
    A.Text = QString(C);
    A.Kind = TKind::KeyDown;
    Out.push_back(A);
    A.Kind = TKind::KeyUp;
    Out.push_back(A);
  }
}

void DecodeTicks(TFuzzReader& In, TActions& Out) {
  const int Count = 1 + In.Byte() % 16;
  // This relies on a default TAction being a tick.
  for (int I = 0; I < Count; ++I) Out.push_back(TAction{});
}

void DecodeResize(TFuzzReader& In, TActions& Out) {
  TAction A;
  A.Kind = TKind::Resize;
  // All three bytes are read even for maximise and restore, which ignore the sizes, so the op has
  // a fixed length. Resize interprets them: 2, 5, 4 gives 856 by 640.
  A.A = In.Byte();
  A.B = In.Byte();
  A.C = In.Byte();
  Out.push_back(A);
}

void DecodePause(TFuzzReader& In, TActions& Out) {
  TAction A;
  A.Kind = TKind::Pause;
  // Reduced to 1–4 here, since Do passes it to Pause unchanged as the number of periods.
  A.A = 1 + In.Byte() % 4;
  Out.push_back(A);
}

struct TOp {
  std::uint8_t Last;  // the op bytes up to this one, from the end of the range before
  void (*Decode)(TFuzzReader& In, TActions& Out);
};
// Last must rise from entry to entry and end at 255, so that each op byte finds a decoder. Op 100
// passes 35, 55 and 79 and stops at 119, a click.
constexpr TOp Ops[] = {
    {35, DecodePress},    {55, DecodeMove},    {79, DecodeRelease},    {119, DecodeClick},
    {135, DecodeKeyDown}, {145, DecodeKeyUp},  {185, DecodeKeyStroke}, {205, DecodeText},
    {239, DecodeTicks},   {251, DecodeResize}, {255, DecodePause},
};

}  // namespace

// The result is never empty: at the end of the input the zero bytes decode to a left press with
// its move. The caller must therefore decide itself when to stop.
std::vector<TAction> DecodeOp(TFuzzReader& In) {
  TActions Out;
  const std::uint8_t Op = In.Byte();
  for (const TOp& O : Ops)
    if (Op <= O.Last) {
      O.Decode(In, Out);
      break;
    }
  return Out;
}

// Zero, also what an exhausted input gives, means that the box is answered at once.
int BoxActions(TFuzzReader& In) { return In.Byte() % kMaxBoxActions; }

int MenuActions(TFuzzReader& In) { return In.Byte() % kMaxMenuActions; }

}  // namespace WindowFuzz
