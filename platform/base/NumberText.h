// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Number text in the user's locale: the decimal separator is that of QLocale() (the system locale,
// unless QLocale::setDefault points the program, or a test, at another one).
#pragma once

#include <QString>

namespace Platform {

// The decimal separator of the current locale.
QString DecimalSeparator();

// The number a text stands for, correctly rounded to a double. A text is a number when it is:
// optional spaces, an optional "+" or "-", ASCII digits with at most one decimal separator, an
// optional exponent ("E" or "e", an optional sign, digits) and optional spaces; at least a digit or
// the separator must come before the exponent. A lone separator reads as 0 and an exponent mark
// without digits as exponent 0. Anything else, the empty text included, raises EConvertError with
// the whole text in its message.
// A number beyond the double range converts to an infinity of its sign, so that storing it raises
// the overflow error (TReal::Check); one below the smallest denormal becomes zero.
double StrToFloat(const QString& Text);

// Value in fixed notation with four decimals ("%0.4f") and the locale's decimal separator; a minus
// sign when negative, and negative zero shows as zero.
QString FormatFixed4(double Value);

}  // namespace Platform
