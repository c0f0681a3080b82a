// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Number text: any text gives a finite-or-infinite double or EConvertError, a printed double reads
// back bit for bit in both a "." and a "," locale, and the two locales agree on a text that differs
// only in its separator.
#include <locale.h>

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "Errors.h"
#include "NumberText.h"

namespace {

QLocale Dot;
QLocale Comma;

[[noreturn]] void Fail(const char* What, const QString& Text, const std::string& Detail = {}) {
  std::fprintf(stderr, "number_text: %s\n  text: \"%s\"\n  %s\n", What, Text.toStdString().c_str(),
               Detail.c_str());
  std::abort();
}

std::uint64_t Bits(double X) {
  std::uint64_t B;
  std::memcpy(&B, &X, sizeof B);
  return B;
}

std::string Describe(double X) {
  char Buffer[64];
  std::snprintf(Buffer, sizeof Buffer, "%.17g (0x%016llx)", X, static_cast<unsigned long long>(Bits(X)));
  return Buffer;
}

// Runs the conversion in Locale; nullopt when the text is rejected. Only EConvertError may come out,
// and its message must carry the text.
std::optional<double> Convert(const QLocale& Locale, const QString& Text) {
  QLocale::setDefault(Locale);
  try {
    const double Value = Platform::StrToFloat(Text);
    if (std::isnan(Value)) Fail("StrToFloat returned NaN", Text);
    return Value;
  } catch (const Platform::EConvertError& E) {
    // what() is a C string, so a text with U+0000 cannot appear whole in it.
    const std::string Utf8 = Text.toStdString();
    if (Utf8.find('\0') == std::string::npos && std::string(E.what()).find(Utf8) == std::string::npos)
      Fail("EConvertError message lacks the text", Text, E.what());
    return std::nullopt;
  } catch (const std::exception& E) {
    Fail("unexpected exception", Text, E.what());
  } catch (...) {
    Fail("unexpected non-std exception", Text);
  }
}

// Where the first non-space character is a minus, the result is negative (zero included).
void CheckSign(const QString& Text, double Value) {
  qsizetype I = 0;
  while (I < Text.size() && Text[I] == u' ') ++I;
  const bool Minus = I < Text.size() && Text[I] == u'-';
  if (std::signbit(Value) != Minus) Fail("sign of the result differs from the text's", Text, Describe(Value));
}

// "%.17g" in the C locale, whatever the process locale is.
QString Print17(double D, const QString& Separator) {
  static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  char Buffer[64];
  const locale_t Previous = uselocale(CLocale);
  std::snprintf(Buffer, sizeof Buffer, "%.17g", D);
  uselocale(Previous);
  QString Text = QString::fromLatin1(Buffer);
  Text.replace(u'.', Separator);
  return Text;
}

void CheckRoundTrip(double D, const QLocale& Locale) {
  const QString Text = Print17(D, Locale.decimalPoint());
  const std::optional<double> Back = Convert(Locale, Text);
  if (!Back) Fail("a printed double is rejected", Text, Describe(D));
  if (Bits(*Back) != Bits(D))
    Fail("a printed double reads back differently", Text, Describe(D) + " -> " + Describe(*Back));
}

// FormatFixed4: "[-]digits<sep>dddd" that reads back within the rounding to four decimals (the
// reading rounds to the nearest double, so at most twice the printing's rounding).
void CheckFixed4(double D, const QLocale& Locale) {
  QLocale::setDefault(Locale);
  const QString Sep = Locale.decimalPoint();
  const QString Text = Platform::FormatFixed4(D);
  qsizetype I = 0;
  if (I < Text.size() && Text[I] == u'-') ++I;
  const qsizetype IntStart = I;
  while (I < Text.size() && Text[I].isDigit() && Text[I].unicode() < 128) ++I;
  bool Ok = I > IntStart && Text.mid(I, Sep.size()) == Sep;
  I += Sep.size();
  qsizetype Decimals = 0;
  while (Ok && I < Text.size() && Text[I] >= u'0' && Text[I] <= u'9') ++I, ++Decimals;
  Ok = Ok && Decimals == 4 && I == Text.size();
  if (!Ok) Fail("FormatFixed4 output has the wrong form", Text, Describe(D));
  if (D == 0 && std::signbit(D) && Text.startsWith(u'-')) Fail("negative zero shows with a sign", Text);
  if (D < 0 && !Text.startsWith(u'-')) Fail("a negative value shows without a minus", Text, Describe(D));
  const std::optional<double> Back = Convert(Locale, Text);
  if (!Back) Fail("FormatFixed4 output is rejected", Text, Describe(D));
  if (!(std::fabs(*Back - D) <= 1e-4))
    Fail("FormatFixed4 reads back too far off", Text, Describe(D) + " -> " + Describe(*Back));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // QLocale needs no application object; make sure the two locales really differ as assumed.
  Dot = QLocale(QLocale::English, QLocale::UnitedStates);
  Comma = QLocale(QLocale::German, QLocale::Germany);
  if (Dot.decimalPoint() != QStringLiteral(".") || Comma.decimalPoint() != QStringLiteral(",")) {
    std::fprintf(stderr, "number_text: unexpected decimal separators '%s' and '%s'\n",
                 Dot.decimalPoint().toStdString().c_str(), Comma.decimalPoint().toStdString().c_str());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));

  const std::optional<double> InDot = Convert(Dot, Text);
  const std::optional<double> InComma = Convert(Comma, Text);
  if (InDot) CheckSign(Text, *InDot);
  if (InComma) CheckSign(Text, *InComma);

  // Surrounding spaces never change the outcome.
  const QString Padded = QStringLiteral("  ") + Text + QStringLiteral(" ");
  const std::optional<double> PaddedDot = Convert(Dot, Padded);
  if (PaddedDot.has_value() != InDot.has_value() || (InDot && Bits(*InDot) != Bits(*PaddedDot)))
    Fail("surrounding spaces change the result", Text);

  // The same number written with the other locale's separator means the same in that locale.
  if (InDot && !Text.contains(u',')) {
    QString Swapped = Text;
    Swapped.replace(u'.', u',');
    const std::optional<double> Other = Convert(Comma, Swapped);
    if (!Other) Fail("accepted with '.', rejected with ','", Text, Describe(*InDot));
    if (Bits(*Other) != Bits(*InDot))
      Fail("'.' and ',' locales disagree", Text, Describe(*InDot) + " vs " + Describe(*Other));
  }
  if (InComma && !Text.contains(u'.')) {
    QString Swapped = Text;
    Swapped.replace(u',', u'.');
    const std::optional<double> Other = Convert(Dot, Swapped);
    if (!Other) Fail("accepted with ',', rejected with '.'", Text, Describe(*InComma));
    if (Bits(*Other) != Bits(*InComma))
      Fail("',' and '.' locales disagree", Text, Describe(*InComma) + " vs " + Describe(*Other));
  }

  if (Size >= 8) {
    double D;
    std::memcpy(&D, Data, sizeof D);
    if (std::isfinite(D)) {
      CheckRoundTrip(D, Dot);
      CheckRoundTrip(D, Comma);
      CheckFixed4(D, Dot);
      CheckFixed4(D, Comma);
    }
  }
  return 0;
}
