// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "NumberText.h"

#include <QByteArray>
#include <QLocale>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "Errors.h"

namespace Platform {

namespace {

// The standard library's conversions know no locale (the locale's own separator is handled here)
// and round correctly, the same on every system.

// Beyond the double range: whether the magnitude of Plain ("[-]digits[.digits][e[-]digits]", not
// zero) is too large rather than too small, from the power of ten of its first significant digit.
bool TooLarge(const std::string& Plain) {
  constexpr std::int64_t Far = std::int64_t{1} << 40;  // far past either end, and no overflow below
  std::size_t I = Plain[0] == '-' ? 1 : 0;
  std::int64_t Power = 0;  // of the first significant digit, while the point has not come
  bool Significant = false;
  bool AfterPoint = false;
  for (; I < Plain.size() && Plain[I] != 'e'; ++I) {
    if (Plain[I] == '.') {
      AfterPoint = true;
    } else if (!Significant && Plain[I] == '0') {
      if (AfterPoint) --Power;
    } else if (!Significant) {
      Significant = true;
      if (AfterPoint) --Power;
    } else if (!AfterPoint && Power < Far) {
      ++Power;
    }
  }
  std::int64_t Exponent = 0;
  if (I < Plain.size()) {
    const bool Negative = Plain[++I] == '-';
    if (Negative) ++I;
    for (; I < Plain.size() && Exponent < Far; ++I) Exponent = Exponent * 10 + (Plain[I] - '0');
    if (Negative) Exponent = -Exponent;
  }
  return Power + Exponent > 0;
}

// Plain is already in the form "[-]digits[.digits][e[-]digits]". Qt's conversion rounds correctly
// and reads no locale (the C library's strtod reads the process's; std::from_chars has no doubles
// in the browser build's C++ library). It fails only for a number beyond the range, which becomes
// an infinity or zero of its sign, as strtod makes it.
double CStrToDouble(const std::string& Plain) {
  bool Ok = false;
  const double Value = QByteArray::fromStdString(Plain).toDouble(&Ok);
  if (!Ok) {
    const double Limit = TooLarge(Plain) ? std::numeric_limits<double>::infinity() : 0.0;
    return Plain[0] == '-' ? -Limit : Limit;
  }
  return Value;
}

bool IsDigit(QChar C) { return C >= u'0' && C <= u'9'; }

}  // namespace

QString DecimalSeparator() { return QLocale().decimalPoint(); }

double StrToFloat(const QString& Text) {
  const QString Separator = DecimalSeparator();
  const qsizetype Length = Text.size();
  qsizetype I = 0;
  std::string Plain;
  auto Fail = [&Text]() -> double { throw EConvertError(Text.toStdString()); };

  while (I < Length && Text[I] == u' ') ++I;
  if (I < Length && (Text[I] == u'+' || Text[I] == u'-')) {
    if (Text[I] == u'-') Plain += '-';
    ++I;
  }
  bool HasMantissa = false;
  bool HasSeparator = false;
  std::string Digits;
  while (I < Length) {
    if (IsDigit(Text[I])) {
      Digits += static_cast<char>(Text[I].unicode());
      HasMantissa = true;
      ++I;
    } else if (!HasSeparator && !Separator.isEmpty() && Text.mid(I, Separator.size()) == Separator) {
      Digits += '.';
      HasSeparator = true;
      HasMantissa = true;
      I += Separator.size();
    } else {
      break;
    }
  }
  if (!HasMantissa) return Fail();
  // A lone separator reads as zero.
  Plain += (Digits == ".") ? std::string("0") : Digits;

  if (I < Length && (Text[I] == u'e' || Text[I] == u'E')) {
    ++I;
    std::string Exponent;
    if (I < Length && (Text[I] == u'+' || Text[I] == u'-')) {
      if (Text[I] == u'-') Exponent += '-';
      ++I;
    }
    bool HasExponentDigits = false;
    while (I < Length && IsDigit(Text[I])) {
      Exponent += static_cast<char>(Text[I].unicode());
      HasExponentDigits = true;
      ++I;
    }
    // A mark without digits counts as exponent 0.
    if (HasExponentDigits) Plain += "e" + Exponent;
  }
  while (I < Length && Text[I] == u' ') ++I;
  if (I != Length) return Fail();
  return CStrToDouble(Plain);
}

QString FormatFixed4(double Value) {
  if (Value == 0) Value = 0;  // negative zero shows without its sign
  // A double has at most 309 integer digits; 4 decimals and the sign fit easily. The digits are
  // exact, as printf's "%.4f" gives them, not only as many as tell the double apart.
  char Buffer[400];
  const std::to_chars_result Written =
      std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed, 4);
  QString Result = QString::fromLatin1(Buffer, Written.ptr - Buffer);
  Result.replace(u'.', DecimalSeparator());
  return Result;
}

}  // namespace Platform
