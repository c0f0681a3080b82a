// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "NumberText.h"

#include <locale.h>

#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Errors.h"

namespace Platform {

namespace {

// The C library's conversions run in the C locale, whatever the process locale is; the locale's
// own separator is handled here.
locale_t CLocale() {
  static const locale_t Locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return Locale;
}

// Plain is already in the form "[-]digits[.digits][e[-]digits]"; glibc rounds correctly.
double CStrToDouble(const std::string& Plain) { return strtod_l(Plain.c_str(), nullptr, CLocale()); }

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
  // A double has at most 309 integer digits; 4 decimals, sign and terminator fit easily.
  char Buffer[400];
  const locale_t Previous = uselocale(CLocale());
  std::snprintf(Buffer, sizeof Buffer, "%.4f", Value);
  uselocale(Previous);
  QString Result = QString::fromLatin1(Buffer);
  Result.replace(u'.', DecimalSeparator());
  return Result;
}

}  // namespace Platform
