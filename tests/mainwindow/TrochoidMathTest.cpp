// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The rolling circle's curves and the length of the traced path.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <numbers>

#include "Errors.h"
#include "MainFormU.h"
#include "NumberText.h"
#include "VatriMath.h"

using namespace MainFormU;
using std::numbers::pi;

namespace {
class TrochoidMath : public ::testing::Test {
 protected:
  // The length is shown in the user's locale: these tests read it with a decimal point, whatever
  // the machine's locale is.
  void SetUp() override {
    Radius = PointDist = TotalAngle = Angle = ArcLength = 0;
    FOldLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::English));
  }
  void TearDown() override {
    Radius = PointDist = TotalAngle = Angle = ArcLength = 0;
    QLocale::setDefault(FOldLocale);
  }

  static double Length(double R, double D, double Theta) {
    Radius = R;
    PointDist = D;
    return VatriMath::Simpson(TrochoidSpeed, 100000, 0, Theta);
  }

 private:
  QLocale FOldLocale;
};

// One rotation of a trochoid: 4·(R + d)·E(k), k = 2·√(R·d)/(R + d).
double ClosedForm(double R, double D) {
  return 4 * (R + D) * std::comp_ellint_2(2 * std::sqrt(R * D) / (R + D));
}
}  // namespace

TEST_F(TrochoidMath, CurvePoints) {
  Radius = 1.5;
  PointDist = 2.5;
  double X = 1, Y = 1;
  TracingPoint(0, X, Y);
  EXPECT_EQ(X, 0.0);
  EXPECT_EQ(Y, 1.5 - 2.5);
  RimPoint(0, X, Y);
  EXPECT_EQ(X, 0.0);
  EXPECT_EQ(Y, 0.0);
  TracingPoint(2 * pi, X, Y);
  EXPECT_NEAR(X, 2 * pi * 1.5, 1e-12);
  EXPECT_NEAR(Y, 1.5 - 2.5, 1e-12);
  RimPoint(pi, X, Y);  // half a turn: the rim point is on top
  EXPECT_NEAR(X, pi * 1.5, 1e-12);
  EXPECT_NEAR(Y, 3.0, 1e-12);
  TracingPoint(pi, X, Y);
  EXPECT_NEAR(X, pi * 1.5, 1e-12);
  EXPECT_NEAR(Y, 1.5 + 2.5, 1e-12);
  // The speed is the derivative's magnitude: compare with a central difference.
  const double T = 0.7, Step = 1e-6;
  double X1, Y1, X2, Y2;
  TracingPoint(T - Step, X1, Y1);
  TracingPoint(T + Step, X2, Y2);
  EXPECT_NEAR(TrochoidSpeed(T), std::hypot(X2 - X1, Y2 - Y1) / (2 * Step), 1e-6);
}

TEST_F(TrochoidMath, OneRotationMatchesTheClosedForm) {
  struct {
    const char* Kind;
    double R, D;
  } const Cases[] = {
      {"inside the rim", 1.5, 0.5},    {"inside, small", 1.0, 0.1},   {"on the rim (cycloid)", 1.0, 1.0},
      {"on the rim, large", 7.0, 7.0}, {"outside the rim", 1.0, 2.5}, {"far outside", 0.5, 20.0},
      {"at the centre", 2.0, 0.0},
  };
  for (const auto& C : Cases) {
    const double Expected = ClosedForm(C.R, C.D);
    EXPECT_NEAR(Length(C.R, C.D, 2 * pi), Expected, 1e-9 * Expected) << C.Kind;
  }
  EXPECT_NEAR(Length(1.5, 0.5, 2 * pi), 9.68844822055, 1e-10);
}

TEST_F(TrochoidMath, LengthsShownWithFourDecimals) {
  // Expected texts from an independent high-precision quadrature of the speed.
  struct {
    const char* Name;
    double R, D, Theta;
    const char* Shown;
  } const Cases[] = {
      {"cycloid: 8·R", 1, 1, 2 * pi, "8.0000"},
      {"the centre's path: 2π·R", 3, 0, 2 * pi, "18.8496"},
      {"R = 2, d = 1, one rotation", 2, 1, 2 * pi, "13.3649"},
      {"the half-size circle, two rotations: the same length", 1, 0.5, 4 * pi, "13.3649"},
      {"the starting values", 1, 2.5, 6 * pi, "49.0285"},
      {"a negative angle gives a negative length", 1, 1, -2 * pi, "-8.0000"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(Platform::FormatFixed4(Length(C.R, C.D, C.Theta)).toStdString(), C.Shown) << C.Name;
  const double Three = Length(1, 2.5, 6 * pi);
  EXPECT_NEAR(Three, 3 * Length(1, 2.5, 2 * pi), 1e-9 * Three) << "three rotations are three times one";
  EXPECT_EQ(Length(1, 2.5, 0), 0.0);
}

TEST_F(TrochoidMath, RadicandRoundedBelowZeroCountsAsZero) {
  // (R − d)² is about 1e-18 here, but R² − 2Rd + d² rounds to about −1.4e-17 at T = 0.
  Radius = 0.3;
  PointDist = 0.300000001;
  double Speed = -1;
  ASSERT_NO_THROW(Speed = TrochoidSpeed(0));
  EXPECT_GE(Speed, 0.0);
  EXPECT_LT(Speed, 1e-8);
  EXPECT_NO_THROW(Length(0.3, 0.300000001, 2 * pi));
}

TEST_F(TrochoidMath, OverflowIsAnError) {
  Radius = 1e200;
  PointDist = 1;
  EXPECT_THROW(TrochoidSpeed(1), Platform::EOverflow) << "R·R overflows";
  double X, Y;
  EXPECT_THROW(TracingPoint(1e200, X, Y), Platform::EOverflow) << "R·T overflows";
}
