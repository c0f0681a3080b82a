// The whole window: the input becomes a sequence of user actions on the real main window
// (offscreen): mouse presses, moves and releases anywhere, keys, typed texts, resizes, timer ticks
// and short real-time waits. Mouse and keys go through the window as the platform delivers real
// input, so that Qt routes them as it does for a user (the pressed control keeps the mouse until
// every button is up, keys go to the focused control, the window's key preview sees them first).
//
// A report opens a stand-in for the modal error box: a real application-modal window, so that Qt
// blocks the main window while it is open. It takes the next few actions of the input (how many,
// the input says): mouse and keys go to the box, never to the window; ticks, resizes and waits go
// on as they do behind a real box, each as an action of its own. A context menu takes the next few
// actions too, as a user's clicks in it, and is closed when they are used up.
//
// Checked after every action: at most one report per action; once a box has been answered, no
// control keeps a press in progress (no slider or scroll bar repeating or dragged, no button down,
// no drag on the canvas). After the sequence every mouse button is released, after which no slider
// repeats its step and 500 ticks bring no report other than the one that ends a failing run; then
// typing 1, 1, 1 into the three boxes and pressing Enter runs to the length 8.0000.
//
// Input: repeated [op byte][arguments]; missing bytes read as zeros. The box reads one byte when
// it opens: how many actions it takes.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Button.h"
#include "Edit.h"
#include "ErrorReport.h"
#include "FuzzReader.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "Timer.h"
#include "TrackBar.h"

namespace {

using MainFormU::TFormMain;

// Primitive actions per input, ticks included, so that every input stays fast.
constexpr int kMaxActions = 300;
constexpr int kIdleTicks = 500;
constexpr int kFinalRunTicks = 2000;
constexpr int kMaxBoxActions = 8;

QApplication* App = nullptr;
std::unique_ptr<TFormMain> Form;
TFuzzReader* In = nullptr;
bool Tracing = false;

// ---------------------------------------------------------------------------------------------
// The trace of what was done, printed when a property fails (and as it goes with
// FUZZ_WINDOW_TRACE=1).

std::deque<std::string> Trace;
int Depth = 0;

void Note(const char* Format, ...) __attribute__((format(printf, 1, 2)));
void Note(const char* Format, ...) {
  char Buffer[512];
  va_list Args;
  va_start(Args, Format);
  std::vsnprintf(Buffer, sizeof Buffer, Format, Args);
  va_end(Args);
  std::string Line(static_cast<std::size_t>(2 * Depth), ' ');
  Line += Buffer;
  if (Tracing) std::fprintf(stderr, "window: %s\n", Line.c_str());
  Trace.push_back(std::move(Line));
  if (Trace.size() > 200) Trace.pop_front();
}

[[noreturn]] void Fail(const std::string& What) {
  if (!Tracing) {
    std::fprintf(stderr, "window: the last actions:\n");
    for (const std::string& Line : Trace) std::fprintf(stderr, "  %s\n", Line.c_str());
  }
  std::fprintf(stderr, "window: PROPERTY FAILED: %s\n", What.c_str());
  std::abort();
}

std::string Str(const QString& S) { return S.toStdString(); }

// ---------------------------------------------------------------------------------------------
// Actions and how many reports each brought. Every action has its own count; a tick or a resize
// while a box is open is an action of its own, nested in the one that opened the box.

struct TScope {
  std::string What;
  int Reports = 0;
  QStringList Messages;
};
std::vector<TScope> Scopes;
bool BoxAnswered = false;  // during the current top-level action

class TActionScope {
 public:
  explicit TActionScope(std::string What) { Scopes.push_back({std::move(What), 0, {}}); }
  ~TActionScope() { Scopes.pop_back(); }
  TActionScope(const TActionScope&) = delete;
  TActionScope& operator=(const TActionScope&) = delete;
};

// ---------------------------------------------------------------------------------------------
// Reading the state of controls.

// The press state of a slider, which Qt keeps to itself.
struct TSliderPeek : QAbstractSlider {
  static SliderAction RepeatOf(const QAbstractSlider* S) { return (S->*&TSliderPeek::repeatAction)(); }
};
struct TSliderStyle : QSlider {
  static QStyleOptionSlider Of(const QSlider* S) {
    QStyleOptionSlider Option;
    (S->*&TSliderStyle::initStyleOption)(&Option);
    return Option;
  }
};
struct TScrollBarStyle : QScrollBar {
  static QStyleOptionSlider Of(const QScrollBar* S) {
    QStyleOptionSlider Option;
    (S->*&TScrollBarStyle::initStyleOption)(&Option);
    return Option;
  }
};

// What keeps a press in progress, or an empty string. With RepeatOnly, only what goes on by
// itself: a slider or scroll bar that repeats its step.
std::string PressInProgress(bool RepeatOnly = false) {
  for (const QAbstractSlider* S : Form->findChildren<QAbstractSlider*>()) {
    if (TSliderPeek::RepeatOf(S) != QAbstractSlider::SliderNoAction)
      return Str(S->objectName()) + " repeats an action (" + std::to_string(TSliderPeek::RepeatOf(S)) + ")";
    if (S->isSliderDown() && !RepeatOnly) return Str(S->objectName()) + " has its slider down";
  }
  if (RepeatOnly) return {};
  for (const QAbstractButton* B : Form->findChildren<QAbstractButton*>())
    if (B->isDown()) return Str(B->objectName()) + " is down";
  if (Form->FDragging) return "the canvas keeps its drag";
  return {};
}

void ExpectNoPress(const char* When, bool RepeatOnly = false) {
  const std::string Press = PressInProgress(RepeatOnly);
  if (!Press.empty()) Fail(std::string(When) + ": " + Press);
}

// ---------------------------------------------------------------------------------------------
// Decoding the input into actions.

enum class TKind : std::uint8_t { Press, Move, Release, KeyDown, KeyUp, Tick, Resize, Wait };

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
  int A = 0, B = 0, C = 0;  // resize: kind, width, height; wait: milliseconds
};

std::deque<TAction> Pending;  // the rest of a click, a typed text, a run of ticks
int ActionsLeft = 0;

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
  if (B % 16 < 8) return Mods;
  if (B & 1) Mods |= Qt::ShiftModifier;
  if (B & 2) Mods |= Qt::ControlModifier;
  if (B & 4) Mods |= Qt::AltModifier;
  return Mods;
}

TTarget ReadTarget() {
  TTarget T;
  T.Control = In->Byte();
  T.Select = In->Byte();
  T.A = In->Byte();
  T.B = In->Byte();
  return T;
}

struct TKey {
  Qt::Key Key;
  const char* Text;
};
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

// A text from the list, or one made of characters that numbers are made of (and a few others).
QString ReadText() {
  const std::uint8_t Select = In->Byte();
  if (Select < 192) return QString::fromUtf8(Texts[Select % std::size(Texts)]);
  static const char Alphabet[] = "0123456789.,-+eE x";
  QString Text;
  const int Length = 1 + In->Byte() % 24;
  for (int I = 0; I < Length; ++I) Text += QChar(Alphabet[In->Byte() % (sizeof Alphabet - 1)]);
  return Text;
}

void PushKey(TKind Kind, Qt::Key Key, const QString& Text, Qt::KeyboardModifiers Mods) {
  TAction A;
  A.Kind = Kind;
  A.Key = Key;
  A.Text = Text;
  A.Mods = Mods;
  Pending.push_back(A);
}

void PushMouse(TKind Kind, Qt::MouseButton Button, Qt::KeyboardModifiers Mods, std::optional<TTarget> Target,
               bool Quick = false) {
  // The pointer moves to a press or a release elsewhere before the button changes, as real input
  // does (Qt would otherwise make up the move as part of the press).
  if (Target && Kind != TKind::Move) {
    PushMouse(TKind::Move, Qt::NoButton, Mods, Target);
    Target.reset();
  }
  TAction A;
  A.Kind = Kind;
  A.Button = Button;
  A.Mods = Mods;
  A.Target = Target;
  A.Quick = Quick;
  Pending.push_back(A);
}

// Reads the next op from the input into Pending.
void Decode() {
  const std::uint8_t Op = In->Byte();
  if (Op < 36) {
    const Qt::MouseButton Button = ButtonOf(In->Byte());
    const Qt::KeyboardModifiers Mods = ModsOf(In->Byte());
    PushMouse(TKind::Press, Button, Mods, ReadTarget());
  } else if (Op < 56) {
    const Qt::KeyboardModifiers Mods = ModsOf(In->Byte());
    PushMouse(TKind::Move, Qt::NoButton, Mods, ReadTarget());
  } else if (Op < 80) {
    const Qt::MouseButton Button = ButtonOf(In->Byte());
    const std::uint8_t Where = In->Byte();
    const Qt::KeyboardModifiers Mods = ModsOf(Where);
    // Mostly where the pointer is; sometimes after a move elsewhere.
    PushMouse(TKind::Release, Button, Mods,
              Where & 0x80 ? std::optional<TTarget>(ReadTarget()) : std::nullopt);
  } else if (Op < 120) {
    // A click, or a double click.
    const Qt::MouseButton Button = ButtonOf(In->Byte());
    const std::uint8_t ModsByte = In->Byte();
    const Qt::KeyboardModifiers Mods = ModsOf(ModsByte);
    PushMouse(TKind::Press, Button, Mods, ReadTarget());
    PushMouse(TKind::Release, Button, Mods, std::nullopt);
    if ((ModsByte & 0x70) == 0x70) {
      PushMouse(TKind::Press, Button, Mods, std::nullopt, true);
      PushMouse(TKind::Release, Button, Mods, std::nullopt);
    }
  } else if (Op < 136) {
    const TKey& K = Keys[In->Byte() % std::size(Keys)];
    PushKey(TKind::KeyDown, K.Key, QString::fromLatin1(K.Text), ModsOf(In->Byte()));
  } else if (Op < 146) {
    const TKey& K = Keys[In->Byte() % std::size(Keys)];
    PushKey(TKind::KeyUp, K.Key, QString::fromLatin1(K.Text), ModsOf(In->Byte()));
  } else if (Op < 186) {
    const TKey& K = Keys[In->Byte() % std::size(Keys)];
    const Qt::KeyboardModifiers Mods = ModsOf(In->Byte());
    PushKey(TKind::KeyDown, K.Key, QString::fromLatin1(K.Text), Mods);
    PushKey(TKind::KeyUp, K.Key, QString::fromLatin1(K.Text), Mods);
  } else if (Op < 206) {
    for (const QChar C : ReadText()) {
      const Qt::Key Key = C.unicode() < 128 ? static_cast<Qt::Key>(C.toUpper().unicode()) : Qt::Key_unknown;
      PushKey(TKind::KeyDown, Key, QString(C), {});
      PushKey(TKind::KeyUp, Key, QString(C), {});
    }
  } else if (Op < 240) {
    const int Count = 1 + In->Byte() % 16;
    for (int I = 0; I < Count; ++I) Pending.push_back(TAction{});
  } else if (Op < 252) {
    TAction A;
    A.Kind = TKind::Resize;
    A.A = In->Byte();
    A.B = In->Byte();
    A.C = In->Byte();
    Pending.push_back(A);
  } else {
    TAction A;
    A.Kind = TKind::Wait;
    A.A = 1 + In->Byte() % 4;
    Pending.push_back(A);
  }
}

// The next action, if the input has one left and the window is still open.
std::optional<TAction> Next() {
  if (ActionsLeft <= 0 || !Form->isVisible()) return std::nullopt;
  if (Pending.empty() && !In->Empty()) Decode();
  if (Pending.empty()) return std::nullopt;
  --ActionsLeft;
  TAction A = Pending.front();
  Pending.pop_front();
  return A;
}

// ---------------------------------------------------------------------------------------------
// Where a target lies, in window coordinates.

QWidget* ControlOf(std::uint8_t Control) {
  switch (Control % 13) {
    case 0:
      return Form->FImage != nullptr ? static_cast<QWidget*>(Form->FImage) : Form->PanelImage;
    case 1:
      return Form->TrackBarUnit;
    case 2:
      return Form->TrackBarHayasa;
    case 3:
      return Form->ScrollBarYoko;
    case 4:
      return Form->ScrollBarTate;
    case 5:
      return Form->EditHankei;
    case 6:
      return Form->EditCP;
    case 7:
      return Form->EditKai;
    case 8:
      return Form->EditNagasa;
    case 9:
      return Form->ButtonDraw;
    case 10:
      return Form->ButtonClose;
    case 11:
      return Form.get();
    default:
      return nullptr;  // outside the window
  }
}

// A point of a slider's or scroll bar's parts: the thumb, the groove on either side of it, the
// arrows.
QPoint PartPoint(QWidget* W, std::uint8_t Which) {
  if (auto* S = qobject_cast<QSlider*>(W)) {
    const QStyleOptionSlider Option = TSliderStyle::Of(S);
    const QRect Handle = S->style()->subControlRect(QStyle::CC_Slider, &Option, QStyle::SC_SliderHandle, S);
    const bool Horizontal = S->orientation() == Qt::Horizontal;
    const QPoint Step = Horizontal ? QPoint(3 + Which / 8, 0) : QPoint(0, 3 + Which / 8);
    switch (Which % 4) {
      case 0:
        return Handle.center();
      case 1:
        return (Horizontal ? QPoint(Handle.left(), Handle.center().y())
                           : QPoint(Handle.center().x(), Handle.top())) -
               Step;
      case 2:
        return (Horizontal ? QPoint(Handle.right(), Handle.center().y())
                           : QPoint(Handle.center().x(), Handle.bottom())) +
               Step;
      default:
        return Horizontal ? QPoint(Which % 2 ? S->width() - 2 : 1, S->height() / 2)
                          : QPoint(S->width() / 2, Which % 2 ? S->height() - 2 : 1);
    }
  }
  if (auto* S = qobject_cast<QScrollBar*>(W)) {
    static constexpr QStyle::SubControl Parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                                   QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage,
                                                   QStyle::SC_ScrollBarSlider};
    const QStyleOptionSlider Option = TScrollBarStyle::Of(S);
    const QRect Part =
        S->style()->subControlRect(QStyle::CC_ScrollBar, &Option, Parts[Which % std::size(Parts)], S);
    if (Part.isValid()) return Part.center();
    return S->rect().center();
  }
  const QRect R = W->rect();
  switch (Which % 4) {
    case 0:
      return R.topLeft();
    case 1:
      return R.topRight();
    case 2:
      return R.bottomLeft();
    default:
      return R.bottomRight();
  }
}

QPoint Resolve(const TTarget& T) {
  QWidget* W = ControlOf(T.Control);
  const QSize Window = Form->size();
  if (W == nullptr) {
    // Beyond one of the window's edges, up to a screen's width away.
    const int Far = 1 + T.A * 8;
    const int Along = T.B * std::max(Window.width(), Window.height()) / 255;
    switch (T.Select % 4) {
      case 0:
        return {-Far, Along};
      case 1:
        return {Window.width() - 1 + Far, Along};
      case 2:
        return {Along, -Far};
      default:
        return {Along, Window.height() - 1 + Far};
    }
  }
  QPoint P;
  const QRect R = W->rect();
  switch (T.Select % 4) {
    case 0:
      P = R.center();
      break;
    case 1:
      P = {T.A * std::max(R.width() - 1, 0) / 255, T.B * std::max(R.height() - 1, 0) / 255};
      break;
    case 2:
      P = PartPoint(W, T.A);
      break;
    default:
      // Near an edge, inside or just outside.
      P = {(T.Select & 4 ? R.right() : R.left()) + static_cast<std::int8_t>(T.A) / 8,
           (T.Select & 8 ? R.bottom() : R.top()) + static_cast<std::int8_t>(T.B) / 8};
      break;
  }
  return W->mapTo(Form.get(), P);
}

// ---------------------------------------------------------------------------------------------
// Doing an action.

QPoint Pointer(10, 10);  // where the pointer is, in window coordinates
int LastPressTime = 0;

QWindow* FormWindow() { return Form->windowHandle(); }

// The window's own timer ticks only when an action says so; a wait lets it run for real.
void SetRealTicks(bool On) {
  for (QSocketNotifier* N : Form->Timer->findChildren<QSocketNotifier*>()) N->setEnabled(On);
}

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
    case TKind::Wait:
      return "wait";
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
      std::snprintf(Buffer, sizeof Buffer, "%s %#x '%s' mods %#x", KindName(A.Kind), unsigned(A.Key),
                    A.Text.toUtf8().constData(), unsigned(A.Mods.toInt()));
      break;
    default:
      std::snprintf(Buffer, sizeof Buffer, "%s %d %d %d", KindName(A.Kind), A.A, A.B, A.C);
      break;
  }
  return Buffer;
}

// The widget a point of the window lies on, for the trace.
std::string WidgetAt(QPoint P) {
  QWidget* W = Form->childAt(P);
  if (W == nullptr) return Form->rect().contains(P) ? "FormMain" : "outside";
  while (W->objectName().isEmpty() && W->parentWidget() != nullptr) W = W->parentWidget();
  return Str(W->objectName());
}

// One tick as the timer gives it, while the timer runs.
void Tick() {
  if (!Form->Timer->Enabled()) return;
  TActionScope Scope("tick");
  Platform::Guarded([] { Form->TimerTimer(); });
}

void Resize(const TAction& A) {
  static constexpr int Sizes[] = {1, 40, 200, 400, 640, 856, 1024, 1920, 3000};
  // A user drags the edges of a restored window only: a window manager restores a maximised one
  // first (an action of its own).
  if (A.A % 4 >= 2 && Form->isMaximized()) {
    Form->showNormal();
    QCoreApplication::processEvents();
    return;
  }
  switch (A.A % 4) {
    case 0:
      Form->showMaximized();
      break;
    case 1:
      Form->showNormal();
      break;
    case 2:
      Form->resize(Sizes[A.B % std::size(Sizes)], Sizes[A.C % std::size(Sizes)]);
      break;
    default:
      Form->resize(1 + A.B * 8, 1 + A.C * 8);
      break;
  }
  QCoreApplication::processEvents();
}

void Wait(int Ms) {
  SetRealTicks(true);
  QElapsedTimer Clock;
  Clock.start();
  while (Clock.elapsed() < Ms) QCoreApplication::processEvents(QEventLoop::AllEvents, Ms);
  SetRealTicks(false);
  // A tick the timer still owes runs now, not during the next action.
  for (int I = 0; I < 4; ++I) QCoreApplication::processEvents();
}

// Mouse and keys go to the window, or while a box is open to the box (Qt does not let the
// blocked window have them); everything else is the same in both cases.
void Do(const TAction& A, QWindow* KeyWindow) {
  const bool Blocked = KeyWindow != FormWindow();
  switch (A.Kind) {
    case TKind::Press:
    case TKind::Move:
    case TKind::Release: {
      // A button goes down only when it is up, and up only when it is down.
      TKind Kind = A.Kind;
      if (Kind == TKind::Press && (QTestPrivate::qtestMouseButtons & A.Button))
        Kind = TKind::Release;
      else if (Kind == TKind::Release && !(QTestPrivate::qtestMouseButtons & A.Button))
        Kind = TKind::Move;
      QPoint P = A.Target ? Resolve(*A.Target) : Pointer;
      // Without a button held, the pointer is over the window to reach it.
      if (QTestPrivate::qtestMouseButtons == Qt::NoButton && Kind != TKind::Release)
        P = QPoint(std::clamp(P.x(), 0, std::max(Form->width() - 1, 0)),
                   std::clamp(P.y(), 0, std::max(Form->height() - 1, 0)));
      TAction Done = A;
      Done.Kind = Kind;
      Note("%s at (%d, %d) on %s%s", Describe(Done).c_str(), P.x(), P.y(), WidgetAt(P).c_str(),
           Blocked ? " (to the box)" : "");
      Pointer = P;
      if (Kind == TKind::Press) {
        if (A.Quick) QTest::lastMouseTimestamp = LastPressTime;
        QTest::mousePress(FormWindow(), A.Button, A.Mods, P);
        LastPressTime = QTest::lastMouseTimestamp;
      } else if (Kind == TKind::Release) {
        QTest::mouseRelease(FormWindow(), A.Button, A.Mods, P);
      } else {
        QTest::mouseEvent(QTest::MouseMove, FormWindow(), Qt::NoButton, A.Mods, P);
      }
      break;
    }
    case TKind::KeyDown:
    case TKind::KeyUp:
      Note("%s%s", Describe(A).c_str(), Blocked ? " (to the box)" : "");
      QTest::sendKeyEvent(A.Kind == TKind::KeyDown ? QTest::Press : QTest::Release, KeyWindow, A.Key, A.Text,
                          A.Mods);
      break;
    case TKind::Tick:
      if (Form->Timer->Enabled()) Note("tick");
      Tick();
      break;
    case TKind::Resize: {
      Note("%s", Describe(A).c_str());
      TActionScope Scope("resize");
      Resize(A);
      break;
    }
    case TKind::Wait: {
      Note("wait %d ms", A.A);
      TActionScope Scope("wait");
      Wait(A.A);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The box.

void OpenBox(const QString& Message) {
  TScope& Scope = Scopes.back();
  ++Scope.Reports;
  Scope.Messages << Message;
  Note("REPORT \"%s\" (during: %s)", Message.toUtf8().constData(), Scope.What.c_str());
  if (Scope.Reports > 1)
    Fail("two reports in one action (" + Scope.What +
         "): " + Str(Scope.Messages.join(QStringLiteral(" | "))));

  // A real modal window, so that Qt blocks the main window as it does behind the real box.
  QWidget Box;
  Box.setObjectName(QStringLiteral("ErrorBox"));
  Box.setWindowModality(Qt::ApplicationModal);
  Box.resize(240, 120);
  Box.show();
  QCoreApplication::processEvents();
  const int Takes = In->Byte() % kMaxBoxActions;
  int Taken = 0;
  ++Depth;
  for (; Taken < Takes; ++Taken) {
    const std::optional<TAction> A = Next();
    if (!A) break;
    Do(*A, Box.windowHandle());
    QCoreApplication::processEvents();
  }
  --Depth;
  Box.hide();
  // The window manager gives the window back its activation.
  Form->activateWindow();
  QCoreApplication::processEvents();
  BoxAnswered = true;
  Note("box answered after %d actions", Taken);
}

// ---------------------------------------------------------------------------------------------
// Context menus: the user's next few actions go to the menu (Qt routes them there), then it is
// closed. Some menus run their own event loop, so this runs from a queued call inside it.

bool MenuDriverPosted = false;

void DriveMenu() {
  MenuDriverPosted = false;
  if (QApplication::activePopupWidget() == nullptr) return;
  Note("context menu opened");
  ++Depth;
  const int Takes = In->Byte() % 6;
  for (int I = 0; I < Takes && QApplication::activePopupWidget() != nullptr; ++I) {
    const std::optional<TAction> A = Next();
    if (!A) break;
    TActionScope Scope("action in a menu");
    Do(*A, FormWindow());
    QCoreApplication::processEvents();
  }
  for (int I = 0; I < 3 && QApplication::activePopupWidget() != nullptr; ++I) {
    Note("Escape to the menu");
    TActionScope Scope("Escape in a menu");
    QTest::sendKeyEvent(QTest::Click, FormWindow(), Qt::Key_Escape, QStringLiteral("\x1b"), {});
    QCoreApplication::processEvents();
  }
  while (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
  --Depth;
  // What follows the menu's closing is the doing of the action that closed it.
  if (!Scopes.empty()) {
    Scopes.back().Reports = 0;
    Scopes.back().Messages.clear();
  }
}

class TMenuWatch : public QObject {
 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Show && qobject_cast<QMenu*>(Watched) != nullptr && !MenuDriverPosted) {
      MenuDriverPosted = true;
      QMetaObject::invokeMethod(App, &DriveMenu, Qt::QueuedConnection);
    }
    return false;
  }
};

// ---------------------------------------------------------------------------------------------
// One input.

void MessageHandler(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  static QSet<QString> Seen;
  if (Type == QtFatalMsg) {
    std::fprintf(stderr, "window: Qt fatal: %s\n", Str(Message).c_str());
    std::abort();
  }
  // The pointer outside the window is on purpose.
  if (Message.contains(QStringLiteral("occurs outside target window"))) return;
  if (Tracing || !Seen.contains(Message)) {
    Seen.insert(Message);
    std::fprintf(stderr, "window: Qt says: %s\n", Str(Message).c_str());
  }
}

void CreateForm() {
  MainFormU::Radius = MainFormU::PointDist = MainFormU::TotalAngle = MainFormU::Angle = MainFormU::ArcLength =
      0;
  // A new program starts with the buttons up.
  QTestPrivate::qtestMouseButtons = Qt::NoButton;
  Form = std::make_unique<TFormMain>();
  Form->show();
  QElapsedTimer Clock;
  Clock.start();
  while (Form->FImage == nullptr && Clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  if (Form->FImage == nullptr) Fail("the canvas was not made within 5 s of showing the window");
  SetRealTicks(false);
  Form->activateWindow();
  QCoreApplication::processEvents();
}

void DestroyForm() {
  Form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// A top-level action of the final part, where no input is left for boxes.
template <class F>
void Final(const char* What, F&& Action) {
  Note("%s", What);
  BoxAnswered = false;
  TActionScope Scope(What);
  Action();
  QCoreApplication::processEvents();
  if (BoxAnswered) ExpectNoPress((std::string("after a box was answered (") + What + ")").c_str());
}

void MoveTo(QWidget* W) {
  Pointer = W->mapTo(Form.get(), W->rect().center());
  QTest::mouseMove(FormWindow(), Pointer);
}

void Click() {
  QTest::mousePress(FormWindow(), Qt::LeftButton, {}, Pointer);
  QTest::mouseRelease(FormWindow(), Qt::LeftButton, {}, Pointer);
}

void Type(const char* Text) {
  for (const char* C = Text; *C; ++C)
    QTest::sendKeyEvent(QTest::Click, FormWindow(), static_cast<Qt::Key>(*C), QString(QChar(*C)), {});
}

void AfterTheSequence() {
  Note("-- after the sequence");
  while (QApplication::activePopupWidget() != nullptr) DriveMenu();
  for (const Qt::MouseButton B :
       {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton})
    if (QTestPrivate::qtestMouseButtons & B)
      Final("release a held button", [B] { QTest::mouseRelease(FormWindow(), B, {}, Pointer); });
  // A step that repeats with no button held would go on for ever (a stream of boxes, if a box
  // holds a bad number); the ticks below cannot see it, as it runs on real time.
  ExpectNoPress("with every button released", true);

  // No storm outlives its action: only a failing frame may report, and it ends the run.
  int Reports = 0;
  for (int I = 0; I < kIdleTicks && Form->Timer->Enabled(); ++I) {
    TActionScope Scope("idle tick");
    Platform::Guarded([] { Form->TimerTimer(); });
    if (Scopes.back().Reports > 0) {
      ++Reports;
      if (Form->Timer->Enabled()) Fail("a tick after the sequence reported and the run goes on");
    }
    if (I % 16 == 0) QCoreApplication::processEvents();
  }
  {
    TActionScope Scope("events after the sequence");
    for (int I = 0; I < 4; ++I) QCoreApplication::processEvents();
    if (Scopes.back().Reports > 0) Fail("a report after the sequence, with no action and no tick");
  }
  if (Reports > 1) Fail("more than one report from the ticks after the sequence");

  // The program is never left stuck: a fresh run with 1, 1, 1 gives the known length.
  // The window shows the whole of its controls again (restored first: a maximised window that
  // was given another size takes the screen again only from the restored state).
  Final("restore the window", [] { Form->showNormal(); });
  Final("maximise the window", [] {
    Form->showMaximized();
    Form->activateWindow();
  });
  for (const QWidget* Box : {Form->EditHankei, Form->EditCP, Form->EditKai, Form->EditNagasa})
    if (!Form->rect().contains(Box->mapTo(Form.get(), Box->rect().center())))
      Fail("the maximised window (" + std::to_string(Form->width()) + "x" + std::to_string(Form->height()) +
           ", state " + std::to_string(Form->windowState().toInt()) + ") does not show " +
           Str(Box->objectName()) + " at " +
           std::to_string(Box->mapTo(Form.get(), Box->rect().center()).x()) + "," +
           std::to_string(Box->mapTo(Form.get(), Box->rect().center()).y()));
  Final("move to EditNagasa", [] { MoveTo(Form->EditNagasa); });
  Final("click EditNagasa", [] { Click(); });
  Final("move to EditHankei", [] { MoveTo(Form->EditHankei); });
  Final("click EditHankei", [] { Click(); });
  if (!Form->EditHankei->text().isEmpty()) Fail("EditHankei was not emptied when entered");
  Final("type 1", [] { Type("1"); });
  Final("move to EditCP", [] { MoveTo(Form->EditCP); });
  Final("click EditCP", [] { Click(); });
  Final("type 1", [] { Type("1"); });
  Final("move to EditKai", [] { MoveTo(Form->EditKai); });
  Final("click EditKai", [] { Click(); });
  Final("type 1", [] { Type("1"); });
  Final("Enter",
        [] { QTest::sendKeyEvent(QTest::Click, FormWindow(), Qt::Key_Return, QStringLiteral("\r"), {}); });
  if (!Form->Timer->Enabled()) Fail("Enter with 1, 1, 1 did not start a run");
  int Ticks = 0;
  for (; Ticks < kFinalRunTicks && Form->Timer->Enabled(); ++Ticks) {
    TActionScope Scope("tick of the final run");
    Platform::Guarded([] { Form->TimerTimer(); });
    if (Scopes.back().Reports > 0) Fail("a tick of the run with 1, 1, 1 reported");
  }
  if (Form->Timer->Enabled()) Fail("the run with 1, 1, 1 did not end");
  if (Form->EditNagasa->text() != QStringLiteral("8.0000"))
    Fail("the run with 1, 1, 1 ended with \"" + Str(Form->EditNagasa->text()) + "\", not 8.0000");
  Note("final run: %d ticks, length %s", Ticks, Form->EditNagasa->text().toUtf8().constData());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  setenv("LC_ALL", "C", 1);
  std::setlocale(LC_ALL, "C");
  Tracing = qEnvironmentVariableIntValue("FUZZ_WINDOW_TRACE") != 0;
  qInstallMessageHandler(MessageHandler);
  App = new QApplication(*Argc, *Argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QLocale::setDefault(QLocale(QLocale::English));
  App->installEventFilter(new TMenuWatch);
  Platform::SetErrorReporter([](const QString& Message) { OpenBox(Message); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TFuzzReader Reader(Data, Size);
  In = &Reader;
  Trace.clear();
  Pending.clear();
  ActionsLeft = kMaxActions;
  Depth = 0;
  Pointer = QPoint(10, 10);
  QElapsedTimer Clock;
  Clock.start();
  CreateForm();
  if (Tracing) std::fprintf(stderr, "window: created in %lld ms\n", Clock.restart());

  while (true) {
    const std::optional<TAction> A = Next();
    if (!A) {
      if (Form->isVisible()) break;
      // The window was closed (終了): a fresh program takes the rest of the input.
      Note("-- the window closed; a new one");
      DestroyForm();
      CreateForm();
      if (In->Empty() && Pending.empty()) break;
      continue;
    }
    BoxAnswered = false;
    TActionScope Scope(KindName(A->Kind));
    Do(*A, FormWindow());
    QCoreApplication::processEvents();
    if (BoxAnswered) ExpectNoPress("after a box was answered");
  }
  if (Tracing) std::fprintf(stderr, "window: sequence in %lld ms\n", Clock.restart());
  AfterTheSequence();
  if (Tracing) std::fprintf(stderr, "window: final part in %lld ms\n", Clock.restart());
  DestroyForm();
  if (Tracing) std::fprintf(stderr, "window: destroyed in %lld ms\n", Clock.restart());
  In = nullptr;
  return 0;
}
