// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Pixel operations of TCanvas, written straight into the bitmap's memory.
//
// Thin lines (pen width 1 and less). A segment from (x0, y0) to (x1, y1) has N = max(|dx|, |dy|)
// steps along its major axis (x when |dx| >= |dy|, else y) and A = min(|dx|, |dy|) along the minor
// one. Step i (0 <= i < N) covers the pixel
//     major = major0 + sign(dmajor) * i,
//     minor = minor0 + sign(dminor) * floor((2*i*A + N) / (2*N)),
// that is, the minor offset is i*A/N rounded half up, always measured from the start point, so the
// pixels do not depend on where the segment is clipped. The end pixel (step N) is not drawn.
//
// Wide pens (width w >= 2). The same steps, end pixel included (0 <= i <= N), each stamped with a
// disc of diameter w. In doubled coordinates (so that every centre is an integer) the disc of the
// pixel (px, py) is centred on the pixel's centre (2px+1, 2py+1) for odd w, and on its top-left
// corner (2px, 2py) for even w; it covers each pixel whose centre lies within w (doubled radius).
// So w = 2 is a 2x2 block reaching up and left, w = 3 a 3x3 block, w = 5 a 5x5 block without its
// corners. Pens wider than kMaxPenWidth draw as kMaxPenWidth, which keeps the work bounded.
//
// Clipping works on the step index: the steps that land inside the bitmap form one interval (both
// coordinates are monotonic in i), found with 128-bit arithmetic, so segments with endpoints
// billions of pixels away cost only their visible part. A segment whose ends (with the pen's
// reach) lie inside the bitmap, the usual case, skips all of that.
//
// Two grids of tiles keep the books. Small tiles (16 pixels, one cache line of a row, by 4 rows)
// record what was drawn since the bitmap was last filled as a whole, everything else still having
// that fill's colour: refilling them whitens little more than the lines drawn, even along the
// axes. Large tiles (32 x 32) record what changed since the last repaint: coarse enough that the
// repainted region stays a few rectangles.
#include "Raster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>

namespace Platform {
namespace {

__extension__ typedef __int128 Int128;

constexpr int kDrawnShiftX = 4;
constexpr int kDrawnShiftY = 2;
constexpr int kChangedShift = 5;
// Steps drawn between two markings of the tiles under them: a short run's box hugs the line.
constexpr std::int64_t kRunSteps = 16;
constexpr int kMaxPenWidth = 1024;
constexpr std::array<int, 4> kNothingMarked{0, 0, -1, -1};

constexpr std::uint32_t Opaque(TColor Color) { return 0xFF000000u | (Color & 0xFFFFFFu); }

// Bits Lo..Hi (0 <= Lo <= Hi <= 63) of a word.
constexpr std::uint64_t BitRange(int Lo, int Hi) {
  return (~std::uint64_t(0) >> (63 - Hi)) & (~std::uint64_t(0) << Lo);
}

// What the drawing routines need of the canvas: pixels and tile records.
struct TTarget {
  std::uint32_t* Bits;
  std::ptrdiff_t Stride;  // in pixels
  int Width;
  int Height;
  std::uint64_t* Drawn;
  int DrawnWords;
  std::uint8_t* Changed;
  int ChangedTilesX;
  std::array<int, 4>& Marked;

  // Whether both ends, with Lo..Hi (Lo <= 0 <= Hi) around them, lie inside the bitmap: then so does
  // every step between them.
  bool Holds(int X0, int Y0, int X1, int Y1, int Lo, int Hi) const {
    return X0 >= -Lo && X1 >= -Lo && Y0 >= -Lo && Y1 >= -Lo && X0 <= Width - 1 - Hi && X1 <= Width - 1 - Hi &&
           Y0 <= Height - 1 - Hi && Y1 <= Height - 1 - Hi;
  }

  // Marks the tiles under the pixel box [X0, X1] x [Y0, Y1] (inside the bitmap, in any order).
  void Mark(int X0, int Y0, int X1, int Y1) const {
    if (X0 > X1) std::swap(X0, X1);
    if (Y0 > Y1) std::swap(Y0, Y1);
    const int TX0 = X0 >> kDrawnShiftX, TX1 = X1 >> kDrawnShiftX;
    const int TY0 = Y0 >> kDrawnShiftY, TY1 = Y1 >> kDrawnShiftY;
    if (TX0 >= Marked[0] && TY0 >= Marked[1] && TX1 <= Marked[2] && TY1 <= Marked[3]) return;
    Marked[0] = TX0;
    Marked[1] = TY0;
    Marked[2] = TX1;
    Marked[3] = TY1;
    const int W0 = TX0 >> 6, W1 = TX1 >> 6;
    for (int TY = TY0; TY <= TY1; ++TY) {
      std::uint64_t* const Row = Drawn + std::ptrdiff_t(TY) * DrawnWords;
      if (W0 == W1) {
        Row[W0] |= BitRange(TX0 & 63, TX1 & 63);
      } else {
        Row[W0] |= BitRange(TX0 & 63, 63);
        for (int W = W0 + 1; W < W1; ++W) Row[W] = ~std::uint64_t(0);
        Row[W1] |= BitRange(0, TX1 & 63);
      }
    }
    // Large tiles hold whole small ones: the box of those marked is the box of the large ones.
    const int CX0 = TX0 >> (kChangedShift - kDrawnShiftX), CX1 = TX1 >> (kChangedShift - kDrawnShiftX);
    const int CY0 = TY0 >> (kChangedShift - kDrawnShiftY), CY1 = TY1 >> (kChangedShift - kDrawnShiftY);
    std::uint8_t* Row = Changed + std::ptrdiff_t(CY0) * ChangedTilesX;
    if (CX1 - CX0 <= 1 && CY1 - CY0 <= 1) {  // the usual short run: the corners are all of it
      std::uint8_t* const Last = Changed + std::ptrdiff_t(CY1) * ChangedTilesX;
      Row[CX0] = Row[CX1] = Last[CX0] = Last[CX1] = 1;
      return;
    }
    for (int CY = CY0; CY <= CY1; ++CY, Row += ChangedTilesX)
      std::fill(Row + CX0, Row + CX1 + 1, std::uint8_t(1));
  }

  void Fill(int X0, int Y0, int X1, int Y1, std::uint32_t Pixel) const {
    const std::size_t N = std::size_t(X1 - X0 + 1);
    std::uint32_t* const First = Bits + std::ptrdiff_t(Y0) * Stride + X0;
    FillSpan(First, N, Pixel);
    // Long rows are copies of the first one (memcpy beats a store per pixel).
    const bool Copy = N > kShortSpan && Pixel != 0xFFFFFFFFu;
    for (int Y = Y0 + 1; Y <= Y1; ++Y) {
      std::uint32_t* const Row = Bits + std::ptrdiff_t(Y) * Stride + X0;
      if (Copy)
        std::memcpy(Row, First, N * sizeof(std::uint32_t));
      else
        FillSpan(Row, N, Pixel);
    }
  }

  // Spans up to two tiles wide, the usual ones, are a few wide stores: no call.
  static constexpr std::size_t kShortSpan = 32;

  static void FillSpan(std::uint32_t* P, std::size_t N, std::uint32_t Pixel) {
    if (N <= kShortSpan) {
      for (std::size_t I = 0; I < N; ++I) P[I] = Pixel;
    } else if (Pixel == 0xFFFFFFFFu) {  // white, the usual background
      std::memset(P, 0xFF, N * sizeof(std::uint32_t));
    } else {
      std::fill_n(P, kShortSpan, Pixel);
      for (std::size_t Done = kShortSpan; Done < N;) {
        const std::size_t Chunk = std::min(Done, N - Done);
        std::memcpy(P + Done, P, Chunk * sizeof(std::uint32_t));
        Done += Chunk;
      }
    }
  }
};

// Calls Run(First, Last) for each run of set bits of a row of Words words, in order, clearing them.
template <class F>
void TakeRuns(std::uint64_t* Row, int Words, F&& Run) {
  int Open = -1;  // the start of a run that reached the end of the previous word
  for (int W = 0; W < Words; ++W) {
    std::uint64_t Word = Row[W];
    const int Base = W * 64;
    if (Open >= 0) {
      const int Len = Word == ~std::uint64_t(0) ? 64 : __builtin_ctzll(~Word);
      if (Len == 64) {
        Row[W] = 0;
        continue;
      }
      Run(Open, Base + Len - 1);
      Open = -1;
      if (Len > 0) Word &= ~BitRange(0, Len - 1);
    }
    Row[W] = 0;
    while (Word != 0) {
      const int Start = __builtin_ctzll(Word);
      const std::uint64_t Above = ~(Word >> Start);
      const int Len = Above == 0 ? 64 : __builtin_ctzll(Above);
      if (Start + Len == 64) {
        Open = Base + Start;
        break;
      }
      Run(Base + Start, Base + Start + Len - 1);
      Word &= ~BitRange(Start, Start + Len - 1);
    }
  }
  if (Open >= 0) Run(Open, Words * 64 - 1);
}

// A segment in major/minor terms (see the rule at the top).
struct TSegment {
  bool XMajor;
  std::int64_t Major0;
  std::int64_t Minor0;
  std::int64_t N;  // steps along the major axis
  std::int64_t A;  // extent along the minor axis, 0 <= A <= N
  int MajorSign;
  int MinorSign;
};

TSegment MakeSegment(std::int64_t X0, std::int64_t Y0, std::int64_t X1, std::int64_t Y1) {
  const std::int64_t DX = X1 - X0, DY = Y1 - Y0;
  const std::int64_t AX = DX < 0 ? -DX : DX, AY = DY < 0 ? -DY : DY;
  TSegment S{};
  S.XMajor = AX >= AY;
  const std::int64_t DMajor = S.XMajor ? DX : DY, DMinor = S.XMajor ? DY : DX;
  S.Major0 = S.XMajor ? X0 : Y0;
  S.Minor0 = S.XMajor ? Y0 : X0;
  S.N = S.XMajor ? AX : AY;
  S.A = S.XMajor ? AY : AX;
  S.MajorSign = DMajor < 0 ? -1 : 1;
  S.MinorSign = DMinor < 0 ? -1 : 1;
  return S;
}

// The pixel at one step plus the remainder of the minor rounding, to walk on from there.
struct TWalker {
  std::int64_t Major;
  std::int64_t Minor;
  std::int64_t Rem;  // (2*i*A + N) mod 2N

  TWalker(const TSegment& S, std::int64_t I) {
    std::int64_t Offset;
    if (I == 0 || I == S.N) {
      // The ends need no division (and are the common case of unclipped segments).
      Offset = I == 0 ? 0 : S.A;
      Rem = S.N;
    } else {
      const Int128 Num = Int128(2) * I * S.A + S.N;
      const Int128 Den = Int128(2) * S.N;
      Offset = std::int64_t(Num / Den);
      Rem = std::int64_t(Num % Den);
    }
    Major = S.Major0 + S.MajorSign * I;
    Minor = S.Minor0 + S.MinorSign * Offset;
  }
  std::int64_t X(const TSegment& S) const { return S.XMajor ? Major : Minor; }
  std::int64_t Y(const TSegment& S) const { return S.XMajor ? Minor : Major; }
};

// Ceiling of P / Q for Q > 0.
std::int64_t CeilDiv(Int128 P, Int128 Q) {
  const Int128 F = P / Q;  // truncates toward zero
  return std::int64_t(F * Q < P ? F + 1 : F);
}

// The steps of [0, LastStep] whose pixel lies within [MajorLo, MajorHi] along the major axis and
// [MinorLo, MinorHi] along the minor one, as [First, Last]; false if there are none.
bool ClipSteps(const TSegment& S, std::int64_t LastStep, std::int64_t MajorLo, std::int64_t MajorHi,
               std::int64_t MinorLo, std::int64_t MinorHi, std::int64_t& First, std::int64_t& Last) {
  // Both coordinates are monotonic: with the start, the last step's major coordinate and the end
  // point's minor one (which bounds every step's) inside, every step is.
  const std::int64_t MajorEnd = S.Major0 + S.MajorSign * LastStep;
  const std::int64_t MinorEnd = S.Minor0 + S.MinorSign * S.A;
  if (S.Major0 >= MajorLo && S.Major0 <= MajorHi && S.Minor0 >= MinorLo && S.Minor0 <= MinorHi &&
      MajorEnd >= MajorLo && MajorEnd <= MajorHi && MinorEnd >= MinorLo && MinorEnd <= MinorHi) {
    First = 0;
    Last = LastStep;
    return true;
  }

  First = 0;
  Last = LastStep;
  if (S.MajorSign > 0) {
    First = std::max(First, MajorLo - S.Major0);
    Last = std::min(Last, MajorHi - S.Major0);
  } else {
    First = std::max(First, S.Major0 - MajorHi);
    Last = std::min(Last, S.Major0 - MajorLo);
  }
  if (First > Last) return false;

  // Range of minor offsets allowed, then the steps whose offset is in it. The offset at step i is
  // floor((2iA + N) / 2N): it is >= K from i >= N(2K-1)/2A on, and <= K while i < N(2K+1)/2A.
  const std::int64_t KLo = S.MinorSign > 0 ? MinorLo - S.Minor0 : S.Minor0 - MinorHi;
  const std::int64_t KHi = S.MinorSign > 0 ? MinorHi - S.Minor0 : S.Minor0 - MinorLo;
  if (KHi < 0 || KLo > S.A) return false;
  if (S.A > 0) {
    const Int128 TwoA = Int128(2) * S.A;
    if (KLo > 0) First = std::max(First, CeilDiv(Int128(S.N) * (2 * KLo - 1), TwoA));
    if (KHi < S.A) Last = std::min(Last, CeilDiv(Int128(S.N) * (2 * KHi + 1), TwoA) - 1);
  }
  return First <= Last;
}

// Steps First..Last of a segment whose pixels, with the pen's reach Lo..Hi around each, all lie
// inside the bitmap: no clipping. Stamp(P) draws at the step's pixel P; the tiles are marked per
// run of steps, so a long diagonal marks only the tiles near it.
template <class F>
void WalkInside(const TTarget& T, const TSegment& S, std::int64_t First, std::int64_t Last, int Lo, int Hi,
                F&& Stamp) {
  const TWalker W(S, First);
  int Major = int(W.Major), Minor = int(W.Minor);
  std::int64_t Rem = W.Rem;
  const std::int64_t TwoA = 2 * S.A, TwoN = 2 * S.N;
  const int MajorSign = S.MajorSign, MinorSign = S.MinorSign;
  const std::ptrdiff_t MajorStep = S.XMajor ? MajorSign : MajorSign * T.Stride;
  const std::ptrdiff_t MinorStep = S.XMajor ? MinorSign * T.Stride : MinorSign;
  std::uint32_t* P =
      T.Bits + (S.XMajor ? std::ptrdiff_t(Minor) * T.Stride + Major : std::ptrdiff_t(Major) * T.Stride + Minor);
  const auto Step = [&] {
    P += MajorStep;
    Major += MajorSign;
    Rem += TwoA;
    if (Rem >= TwoN) {
      Rem -= TwoN;
      P += MinorStep;
      Minor += MinorSign;
    }
  };
  for (std::int64_t I = First;;) {
    const std::int64_t RunEnd = std::min(Last, I + kRunSteps - 1);
    const int RunMajor = Major, RunMinor = Minor;
    for (;;) {
      Stamp(P);
      if (I == RunEnd) break;
      ++I;
      Step();
    }
    const int Major0 = std::min(RunMajor, Major) + Lo, Major1 = std::max(RunMajor, Major) + Hi;
    const int Minor0 = std::min(RunMinor, Minor) + Lo, Minor1 = std::max(RunMinor, Minor) + Hi;
    if (S.XMajor)
      T.Mark(Major0, Minor0, Major1, Minor1);
    else
      T.Mark(Minor0, Major0, Minor1, Major1);
    if (I == Last) break;
    ++I;
    Step();
  }
}

// Out of line, as are the other clipped paths, so that the common unclipped one stays lean.
[[gnu::noinline]] bool DrawThin(const TTarget& T, const TSegment& S, std::uint32_t Pixel) {
  const std::int64_t MajorMax = (S.XMajor ? T.Width : T.Height) - 1;
  const std::int64_t MinorMax = (S.XMajor ? T.Height : T.Width) - 1;
  std::int64_t First, Last;
  if (!ClipSteps(S, S.N - 1, 0, MajorMax, 0, MinorMax, First, Last)) return false;
  WalkInside(T, S, First, Last, 0, 0, [Pixel](std::uint32_t* P) { *P = Pixel; });
  return true;
}

// Floor of the square root of V, 0 <= V < 2^30.
constexpr int ISqrt(std::int64_t V) {
  std::int64_t R = 0;
  for (std::int64_t Bit = std::int64_t(1) << 15; Bit; Bit >>= 1)
    if ((R + Bit) * (R + Bit) <= V) R += Bit;
  return int(R);
}

// The columns Lo..Hi of the disc's row at offset D (see the rule at the top): the offsets C with
// |2C + P| <= M, where P is 1 for even widths (centre on the corner) and M^2 <= w^2 - (2D + P)^2.
// Every row has at least its centre column(s).
constexpr void DiscRow(int Width, int D, int& ColLo, int& ColHi) {
  const int Parity = Width % 2 == 0 ? 1 : 0;
  const std::int64_t CY = 2 * D + Parity;
  const int M = ISqrt(std::int64_t(Width) * Width - CY * CY);
  ColLo = -((M + Parity) / 2);
  ColHi = (M - Parity) / 2;
}

// The disc as row offsets Lo..Hi (the same range serves as its column extent) and each row's
// columns, indexed from Lo.
struct TDiscView {
  int Lo;
  int Hi;
  const int* ColLo;
  const int* ColHi;
};

// Narrow pens, the usual ones, have their discs ready.
constexpr int kSmallPen = 8;

struct TSmallDisc {
  int ColLo[kSmallPen] = {};
  int ColHi[kSmallPen] = {};
};

constexpr std::array<TSmallDisc, kSmallPen + 1> kSmallDiscs = [] {
  std::array<TSmallDisc, kSmallPen + 1> Discs{};
  for (int Width = 2; Width <= kSmallPen; ++Width)
    for (int D = -(Width / 2); D <= (Width - 1) / 2; ++D)
      DiscRow(Width, D, Discs[std::size_t(Width)].ColLo[D + Width / 2],
              Discs[std::size_t(Width)].ColHi[D + Width / 2]);
  return Discs;
}();

TDiscView DiscOf(int Width) {
  const int Lo = -(Width / 2), Hi = (Width - 1) / 2;
  if (Width <= kSmallPen) {
    const TSmallDisc& Disc = kSmallDiscs[std::size_t(Width)];
    return {Lo, Hi, Disc.ColLo, Disc.ColHi};
  }
  thread_local int CachedWidth = 0;
  thread_local std::vector<int> ColLo, ColHi;
  if (CachedWidth != Width) {
    CachedWidth = Width;
    ColLo.resize(std::size_t(Width));
    ColHi.resize(std::size_t(Width));
    for (int D = Lo; D <= Hi; ++D) DiscRow(Width, D, ColLo[std::size_t(D - Lo)], ColHi[std::size_t(D - Lo)]);
  }
  return {Lo, Hi, ColLo.data(), ColHi.data()};
}

// A narrow pen's disc written at P, its shape known to the compiler: no loop is left.
template <int Width>
void StampDisc(std::uint32_t* P, std::ptrdiff_t Stride, std::uint32_t Pixel) {
  constexpr TSmallDisc Disc = kSmallDiscs[std::size_t(Width)];
  constexpr int Lo = -(Width / 2), Hi = (Width - 1) / 2;
#pragma GCC unroll 8
  for (int Dy = Lo; Dy <= Hi; ++Dy)
#pragma GCC unroll 8
    for (int Dx = Disc.ColLo[Dy - Lo]; Dx <= Disc.ColHi[Dy - Lo]; ++Dx) P[Dy * Stride + Dx] = Pixel;
}

// Steps First..Last of a segment drawn with a narrow pen whose every disc lies inside the bitmap.
template <int Width>
void WalkDisc(const TTarget& T, const TSegment& S, std::int64_t First, std::int64_t Last, std::uint32_t Pixel) {
  const std::ptrdiff_t Stride = T.Stride;
  WalkInside(T, S, First, Last, -(Width / 2), (Width - 1) / 2,
             [Stride, Pixel](std::uint32_t* P) { StampDisc<Width>(P, Stride, Pixel); });
}

using TWalkDisc = void (*)(const TTarget&, const TSegment&, std::int64_t, std::int64_t, std::uint32_t);
constexpr std::array<TWalkDisc, kSmallPen + 1> kWalkDisc{
    nullptr, nullptr, &WalkDisc<2>, &WalkDisc<3>, &WalkDisc<4>, &WalkDisc<5>, &WalkDisc<6>, &WalkDisc<7>, &WalkDisc<8>};

void StepWalker(const TSegment& S, TWalker& W) {
  W.Major += S.MajorSign;
  W.Rem += 2 * S.A;
  if (W.Rem >= 2 * S.N) {
    W.Rem -= 2 * S.N;
    W.Minor += S.MinorSign;
  }
}

// Narrow pens: each disc written as it comes (a few pixels, overlapping a little).
bool StampEach(const TTarget& T, const TSegment& S, const TDiscView& D, std::int64_t First, std::int64_t Last,
               std::uint32_t Pixel) {
  TWalker W(S, First);
  bool Any = false;
  for (std::int64_t I = First;;) {
    const std::int64_t RunEnd = std::min(Last, I + kRunSteps - 1);
    const int RunX = int(W.X(S)), RunY = int(W.Y(S));
    for (;;) {
      const int X = int(W.X(S)), Y = int(W.Y(S));
      const int DFrom = std::max(D.Lo, -Y), DTo = std::min(D.Hi, T.Height - 1 - Y);
      for (int Dy = DFrom; Dy <= DTo; ++Dy) {
        const int X0 = std::max(X + D.ColLo[Dy - D.Lo], 0),
                  X1 = std::min(X + D.ColHi[Dy - D.Lo], T.Width - 1);
        if (X0 > X1) continue;
        std::fill_n(T.Bits + std::ptrdiff_t(Y + Dy) * T.Stride + X0, X1 - X0 + 1, Pixel);
        Any = true;
      }
      if (I == RunEnd) break;
      ++I;
      StepWalker(S, W);
    }
    // The box of this run's discs, clipped (the discs of a run lie within the run's stamp range).
    const int X = int(W.X(S)), Y = int(W.Y(S));
    const int BX0 = std::max(std::min(RunX, X) + D.Lo, 0),
              BX1 = std::min(std::max(RunX, X) + D.Hi, T.Width - 1);
    const int BY0 = std::max(std::min(RunY, Y) + D.Lo, 0),
              BY1 = std::min(std::max(RunY, Y) + D.Hi, T.Height - 1);
    if (BX0 <= BX1 && BY0 <= BY1) T.Mark(BX0, BY0, BX1, BY1);
    if (I == Last) break;
    ++I;
    StepWalker(S, W);
  }
  return Any;
}

// Wide pens: the stamps along the line cover one run per row (neighbouring stamps' runs overlap,
// each disc row containing its centre column), so collect each row's extent and fill it once.
bool FillRowExtents(const TTarget& T, const TSegment& S, const TDiscView& D, std::int64_t First,
                    std::int64_t Last, std::uint32_t Pixel) {
  TWalker W(S, First);
  const TWalker End(S, Last);
  const int RowLo = int(std::max<std::int64_t>(0, std::min(W.Y(S), End.Y(S)) + D.Lo));
  const int RowHi = int(std::min<std::int64_t>(T.Height - 1, std::max(W.Y(S), End.Y(S)) + D.Hi));
  if (RowLo > RowHi) return false;

  thread_local std::vector<int> Lo, Hi;
  const std::size_t Rows = std::size_t(RowHi - RowLo + 1);
  Lo.assign(Rows, std::numeric_limits<int>::max());
  Hi.assign(Rows, std::numeric_limits<int>::min());
  for (std::int64_t I = First;; ++I) {
    const int X = int(W.X(S)), Y = int(W.Y(S));
    const int DFrom = std::max(D.Lo, RowLo - Y), DTo = std::min(D.Hi, RowHi - Y);
    for (int Dy = DFrom; Dy <= DTo; ++Dy) {
      const std::size_t Row = std::size_t(Y + Dy - RowLo);
      Lo[Row] = std::min(Lo[Row], X + D.ColLo[Dy - D.Lo]);
      Hi[Row] = std::max(Hi[Row], X + D.ColHi[Dy - D.Lo]);
    }
    if (I == Last) break;
    StepWalker(S, W);
  }

  bool Any = false;
  for (std::size_t Row = 0; Row < Rows; ++Row) {
    const int X0 = std::max(Lo[Row], 0), X1 = std::min(Hi[Row], T.Width - 1);
    if (X0 > X1) continue;
    const int Y = RowLo + int(Row);
    T.Fill(X0, Y, X1, Y, Pixel);
    T.Mark(X0, Y, X1, Y);
    Any = true;
  }
  return Any;
}

[[gnu::noinline]] bool DrawThick(const TTarget& T, const TSegment& S, int Width, std::uint32_t Pixel) {
  const TDiscView D = DiscOf(std::min(Width, kMaxPenWidth));
  const std::int64_t MajorMax = (S.XMajor ? T.Width : T.Height) - 1;
  const std::int64_t MinorMax = (S.XMajor ? T.Height : T.Width) - 1;
  // Stamps whose disc box can reach into the bitmap.
  std::int64_t First, Last;
  if (!ClipSteps(S, S.N, -D.Hi, MajorMax - D.Lo, -D.Hi, MinorMax - D.Lo, First, Last)) return false;
  if (Width > kSmallPen) return FillRowExtents(T, S, D, First, Last, Pixel);
  // Of a long line that runs to the edges (an axis), most stamps lie whole inside the bitmap: only
  // the few at its ends need clipping. Those whole ones are a part of the stamps above.
  std::int64_t InFirst, InLast;
  if (!ClipSteps(S, S.N, -D.Lo, MajorMax - D.Hi, -D.Lo, MinorMax - D.Hi, InFirst, InLast))
    return StampEach(T, S, D, First, Last, Pixel);
  if (First < InFirst) StampEach(T, S, D, First, InFirst - 1, Pixel);
  kWalkDisc[std::size_t(Width)](T, S, InFirst, InLast, Pixel);
  if (InLast < Last) StampEach(T, S, D, InLast + 1, Last, Pixel);
  return true;
}

// Marks the large tiles under the pixel box [X0, X1] x [Y0, Y1] (inside the bitmap, ordered) as
// changed, leaving the small ones alone.
void MarkChanged(const TTarget& T, int X0, int Y0, int X1, int Y1) {
  for (int CY = Y0 >> kChangedShift, CYEnd = Y1 >> kChangedShift; CY <= CYEnd; ++CY) {
    std::uint8_t* const Row = T.Changed + std::ptrdiff_t(CY) * T.ChangedTilesX;
    std::fill(Row + (X0 >> kChangedShift), Row + (X1 >> kChangedShift) + 1, std::uint8_t(1));
  }
}

}  // namespace

TCanvas::TCanvas(QSize Size) {
  if (Size.width() > 0 && Size.height() > 0) {
    FBitmap = QImage(Size, QImage::Format_RGB32);
    FBitmap.fill(Opaque(Colors::White));
  }
  // A failed allocation leaves a null image, which behaves as an empty canvas.
  FWidth = FBitmap.width();
  FHeight = FBitmap.height();
  FStride = FBitmap.isNull() ? 0 : FBitmap.bytesPerLine() / 4;
  FDrawnTilesY = (FHeight + (1 << kDrawnShiftY) - 1) >> kDrawnShiftY;
  FDrawnWords = (((FWidth + (1 << kDrawnShiftX) - 1) >> kDrawnShiftX) + 63) / 64;
  FDrawn.assign(std::size_t(FDrawnWords) * std::size_t(FDrawnTilesY), 0);
  FChangedTilesX = (FWidth + (1 << kChangedShift) - 1) >> kChangedShift;
  FChangedTilesY = (FHeight + (1 << kChangedShift) - 1) >> kChangedShift;
  FChanged.assign(std::size_t(FChangedTilesX) * std::size_t(FChangedTilesY), 0);
}

TColor TCanvas::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= FBitmap.width() || Y >= FBitmap.height()) return 0;
  return reinterpret_cast<const std::uint32_t*>(FBitmap.constScanLine(Y))[X] & 0xFFFFFFu;
}

// A copy of the bitmap made since the last operation shares its pixels until one side writes:
// then this side takes its own (QImage::bits() detaches), so that the copy keeps what it had.
std::uint32_t* TCanvas::Bits() {
  if (FBits == nullptr || !FBitmap.isDetached()) FBits = reinterpret_cast<std::uint32_t*>(FBitmap.bits());
  return FBits;
}

void TCanvas::FillRect(const QRect& Rect) {
  if (FBrushStyle == TBrushStyle::Clear || Rect.isEmpty() || FWidth == 0) return;
  const int W = FWidth, H = FHeight;
  // QRect keeps its corners, so reading them cannot overflow whatever the coordinates.
  const int X0 = std::max(Rect.left(), 0), X1 = std::min(Rect.right(), W - 1);
  const int Y0 = std::max(Rect.top(), 0), Y1 = std::min(Rect.bottom(), H - 1);
  if (X0 > X1 || Y0 > Y1) return;

  const TColor Color = FBrushColor & 0xFFFFFFu;
  const std::uint32_t Pixel = Opaque(Color);
  const TTarget T{Bits(),      FStride,         FWidth,         FHeight, FDrawn.data(),
                  FDrawnWords, FChanged.data(), FChangedTilesX, FMarked};
  const bool Whole = X0 == 0 && Y0 == 0 && X1 == W - 1 && Y1 == H - 1;
  if (!Whole) {
    T.Fill(X0, Y0, X1, Y1, Pixel);
    T.Mark(X0, Y0, X1, Y1);
  } else if (FUniform && Color == FUniformColor) {
    // Only the drawn tiles can differ from the colour: refill those, a run of tiles at a time.
    FMarked = kNothingMarked;
    bool Any = false;
    for (int TY = 0; TY < FDrawnTilesY; ++TY) {
      const int Top = TY << kDrawnShiftY, Bottom = std::min((TY + 1) << kDrawnShiftY, H) - 1;
      TakeRuns(FDrawn.data() + std::ptrdiff_t(TY) * FDrawnWords, FDrawnWords, [&](int First, int Last) {
        const int Left = First << kDrawnShiftX, Right = std::min((Last + 1) << kDrawnShiftX, W) - 1;
        T.Fill(Left, Top, Right, Bottom, Pixel);
        MarkChanged(T, Left, Top, Right, Bottom);
        Any = true;
      });
    }
    if (!Any) return;
  } else {
    T.Fill(0, 0, W - 1, H - 1, Pixel);
    FMarked = kNothingMarked;
    std::fill(FDrawn.begin(), FDrawn.end(), 0);
    std::fill(FChanged.begin(), FChanged.end(), 1);
    FUniform = true;
    FUniformColor = Color;
  }
  if (FOnChange) FOnChange();
}

void TCanvas::MoveTo(std::int32_t X, std::int32_t Y) { FPenPos = QPoint(X, Y); }

void TCanvas::LineTo(std::int32_t X, std::int32_t Y) {
  const QPoint From = FPenPos;
  FPenPos = QPoint(X, Y);
  if (From == FPenPos || FWidth == 0) return;
  const TTarget T{Bits(),      FStride,         FWidth,         FHeight, FDrawn.data(),
                  FDrawnWords, FChanged.data(), FChangedTilesX, FMarked};
  const std::uint32_t Pixel = Opaque(FPenColor);
  const int X0 = From.x(), Y0 = From.y();
  const TSegment S = MakeSegment(X0, Y0, X, Y);
  const int Width = FPenWidth;
  bool Drawn = true;
  if (Width <= 1) {
    if (T.Holds(X0, Y0, X, Y, 0, 0))
      WalkInside(T, S, 0, S.N - 1, 0, 0, [Pixel](std::uint32_t* P) { *P = Pixel; });
    else
      Drawn = DrawThin(T, S, Pixel);
  } else if (Width == 2 && T.Holds(X0, Y0, X, Y, -1, 0)) {
    WalkDisc<2>(T, S, 0, S.N, Pixel);  // the usual trace: called directly, to be inlined
  } else if (Width <= kSmallPen && T.Holds(X0, Y0, X, Y, -(Width / 2), (Width - 1) / 2)) {
    kWalkDisc[std::size_t(Width)](T, S, 0, S.N, Pixel);
  } else {
    Drawn = DrawThick(T, S, Width, Pixel);
  }
  if (Drawn && FOnChange) FOnChange();
}

QRegion TCanvas::TakeChangedRegion() {
  // One rectangle per horizontal run of changed tiles; a tile row whose runs repeat those of the
  // row above extends them downward instead.
  FMarked = kNothingMarked;
  std::vector<QRect> Rects;
  std::size_t BandStart = 0;
  int BandRow = -2;
  const int W = FWidth, H = FHeight;
  for (int TY = 0; TY < FChangedTilesY; ++TY) {
    const std::size_t Row = std::size_t(TY) * std::size_t(FChangedTilesX);
    const std::size_t RowStart = Rects.size();
    const int Top = TY << kChangedShift, Bottom = std::min((TY + 1) << kChangedShift, H) - 1;
    for (int TX = 0; TX < FChangedTilesX;) {
      if (!FChanged[Row + std::size_t(TX)]) {
        ++TX;
        continue;
      }
      const int RunStart = TX;
      while (TX < FChangedTilesX && FChanged[Row + std::size_t(TX)]) {
        FChanged[Row + std::size_t(TX)] = 0;
        ++TX;
      }
      Rects.emplace_back(QPoint(RunStart << kChangedShift, Top),
                         QPoint(std::min(TX << kChangedShift, W) - 1, Bottom));
    }
    if (Rects.size() == RowStart) continue;
    const std::size_t Count = Rects.size() - RowStart;
    bool Same = BandRow == TY - 1 && RowStart - BandStart == Count;
    for (std::size_t K = 0; Same && K < Count; ++K)
      Same = Rects[BandStart + K].left() == Rects[RowStart + K].left() &&
             Rects[BandStart + K].right() == Rects[RowStart + K].right();
    if (Same) {
      for (std::size_t K = 0; K < Count; ++K) Rects[BandStart + K].setBottom(Bottom);
      Rects.resize(RowStart);
    } else {
      BandStart = RowStart;
    }
    BandRow = TY;
  }
  QRegion Region;
  if (!Rects.empty()) Region.setRects(Rects.data(), int(Rects.size()));
  return Region;
}

}  // namespace Platform
