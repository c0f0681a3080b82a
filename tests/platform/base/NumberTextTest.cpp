// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Number text: the grammar of a number in the user's locale, correct rounding, and "%0.4f".
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "Errors.h"
#include "NumberText.h"

using namespace Platform;

namespace {

// Points the program's number text at a locale for the length of a test.
class TLocaleScope {
 public:
  explicit TLocaleScope(const QLocale& Locale) : FOld(QLocale()) { QLocale::setDefault(Locale); }
  ~TLocaleScope() { QLocale::setDefault(FOld); }

 private:
  QLocale FOld;
};

// The value of a canonical "[-]digits.digits[e[-]digits]" text, by the C++ library's conversion in
// the classic locale (the browser build's library has no std::from_chars for doubles).
double Reference(const std::string& Canonical) {
  std::istringstream Stream(Canonical);
  Stream.imbue(std::locale::classic());
  double Value = 0;
  Stream >> Value;
  EXPECT_TRUE(Stream && Stream.peek() == std::char_traits<char>::eof()) << Canonical;
  return Value;
}

bool IsConvertError(const QString& Text) {
  try {
    (void)StrToFloat(Text);
  } catch (const EConvertError& E) {
    EXPECT_EQ(std::string(E.what()), "'" + Text.toStdString() + "' は浮動小数点数ではありません");
    return true;
  }
  return false;
}

// Every text the grammar accepts, built from its parts, with the canonical form of its value.
struct TGrammarText {
  QString Text;
  std::string Canonical;
};

std::vector<TGrammarText> GrammarTexts(const QString& Separator) {
  struct TPart {
    QString Text;
    std::string Canonical;
  };
  const std::vector<TPart> Spaces{{"", ""}, {"   ", ""}};
  const std::vector<TPart> Signs{{"", ""}, {"+", ""}, {"-", "-"}};
  const std::vector<TPart> Mantissas{{"7", "7"},
                                     {"0012", "12"},
                                     {"2" + Separator + "5", "2.5"},
                                     {Separator + "125", "0.125"},
                                     {"3" + Separator, "3"},
                                     {Separator, "0"},
                                     {"0" + Separator + "1", "0.1"}};
  const std::vector<TPart> Exponents{{"", ""},  {"e3", "e3"}, {"E-2", "e-2"}, {"e+1", "e1"},
                                     {"e", ""}, {"E+", ""},   {"e-", ""},     {"e0021", "e21"}};
  std::vector<TGrammarText> Texts;
  for (const auto& Lead : Spaces)
    for (const auto& Sign : Signs)
      for (const auto& Mantissa : Mantissas)
        for (const auto& Exponent : Exponents)
          for (const auto& Trail : Spaces)
            Texts.push_back({Lead.Text + Sign.Text + Mantissa.Text + Exponent.Text + Trail.Text,
                             Sign.Canonical + Mantissa.Canonical + Exponent.Canonical});
  return Texts;
}

// Texts one step outside the grammar: each breaks exactly one of its rules.
std::vector<QString> NonNumbers(const QString& Separator) {
  return {"",
          " ",
          "+",
          "-",
          "e5",
          Separator + Separator,
          "1" + Separator + "2" + Separator + "3",
          "--1",
          "+-1",
          "1-",
          "1 2",
          "1e5" + Separator + "5",
          "1e--1",
          "1ee1",
          "abc",
          "0x10",
          "inf",
          "nan",
          "１",   // a full-width digit is not an ASCII digit
          "\t1",  // only spaces may surround a number
          "1\t",
          "- 1",
          "1 e5",
          "\u30001",  // the ideographic space is not a space here
          "1e5x"};
}

}  // namespace

class NumberTextInLocale : public ::testing::TestWithParam<QLocale::Language> {};

TEST_P(NumberTextInLocale, AcceptsExactlyTheGrammar) {
  TLocaleScope Scope{QLocale(GetParam())};
  const QString Separator = DecimalSeparator();
  for (const TGrammarText& T : GrammarTexts(Separator)) {
    double Value = 0;
    ASSERT_NO_THROW(Value = StrToFloat(T.Text)) << T.Text.toStdString();
    const double Expected = Reference(T.Canonical);
    EXPECT_EQ(Value, Expected) << T.Text.toStdString();
    EXPECT_EQ(std::signbit(Value), std::signbit(Expected)) << T.Text.toStdString();
  }
  for (const QString& Text : NonNumbers(Separator)) EXPECT_TRUE(IsConvertError(Text)) << Text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, NumberTextInLocale,
                         ::testing::Values(QLocale::English, QLocale::German));

TEST(NumberText, TheOtherLocalesSeparatorIsNotANumber) {
  {
    TLocaleScope Scope{QLocale(QLocale::German)};
    EXPECT_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_TRUE(IsConvertError("2.5"));
  }
  TLocaleScope Scope{QLocale(QLocale::English)};
  EXPECT_EQ(StrToFloat("2.5"), 2.5);
  EXPECT_TRUE(IsConvertError("2,5"));
}

TEST(NumberText, ValuesAreCorrectlyRoundedAtTheEdgesOfTheRange) {
  TLocaleScope Scope{QLocale(QLocale::English)};
  const double Inf = std::numeric_limits<double>::infinity();
  struct {
    const char* Text;
    double Expected;
  } const Cases[] = {
      {"0.1", 0.1},
      {"9007199254740993", 9007199254740992.0},                         // a tie rounds to even
      {"9007199254740993.0000000000000000000001", 9007199254740994.0},  // every digit counts
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1e400", Inf},  // beyond the range: converts, and storing it overflows
      {"-1e400", -Inf},
      {"1e99999999999999999999", Inf},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"2.4e-324", 0.0},  // below half the smallest denormal: zero, not an error
      {"1e-400", 0.0},
      {"1e-99999999999999999999", 0.0},
      // Which end of the range a number lies beyond follows from its digits and its exponent
      // together, not from either alone.
      {"0.001e312", Inf},
      {"1000e-327", 0.0},
      {"0.001e310", 1e307},
      {"1000e-300", 1e-297},
  };
  for (const auto& C : Cases) EXPECT_EQ(StrToFloat(C.Text), C.Expected) << C.Text;
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
  EXPECT_TRUE(std::signbit(StrToFloat("-1e-400"))) << "a negative number below the range is negative zero";
}

TEST(NumberText, LongTextsConvert) {
  TLocaleScope Scope{QLocale(QLocale::English)};
  EXPECT_EQ(StrToFloat(QString(10000, u'1')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(StrToFloat("0." + QString(10000, u'0') + "1e10005"), 10000.0);
  EXPECT_TRUE(IsConvertError(QString(10000, u'x')));
  // Beyond the top with a negative exponent, below the bottom with a positive one.
  EXPECT_EQ(StrToFloat("1" + QString(400, u'0') + "e-50"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(StrToFloat("0." + QString(400, u'0') + "1e50"), 0.0);
}

TEST(NumberText, FixedWithFourDecimalsInTheLocalesForm) {
  struct {
    QLocale::Language Language;
    double Value;
    const char* Expected;
  } const Cases[] = {
      {QLocale::English, 8, "8.0000"},
      {QLocale::English, 0, "0.0000"},
      {QLocale::English, -0.0, "0.0000"},  // negative zero shows without a sign
      {QLocale::English, -9.68844822055, "-9.6884"},
      {QLocale::English, 28.27433388230814, "28.2743"},
      {QLocale::English, 0.00015, "0.0001"},  // the double below 0.00015 rounds down
      {QLocale::English, 1e20, "100000000000000000000.0000"},
      {QLocale::German, 8, "8,0000"},
      {QLocale::German, -1.5, "-1,5000"},
  };
  for (const auto& C : Cases) {
    TLocaleScope Scope{QLocale(C.Language)};
    EXPECT_EQ(FormatFixed4(C.Value).toStdString(), C.Expected) << C.Value;
  }
  TLocaleScope Scope{QLocale(QLocale::English)};
  EXPECT_EQ(FormatFixed4(std::numeric_limits<double>::max()).size(), 309 + 5);
}
