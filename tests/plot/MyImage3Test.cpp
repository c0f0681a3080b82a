// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The canvas's three-dimensional view state: the default view, the rotation built from a view
// direction and an up vector, and the oblique projection toward the reference point.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "Errors.h"
#include "MyImageU.h"
#include "TableRows.h"

namespace {

using MyImageU::TMyImage;
using TVector3 = MyImageU::TMyImage3::TVector3;
using TMatrix33 = MyImageU::TMyImage3::TMatrix33;
using TMatrix32 = MyImageU::TMyImage3::TMatrix32;

constexpr double Sqrt3 = std::numbers::sqrt3;
constexpr TMatrix33 Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

double Dot(const TVector3& A, const TVector3& B) { return A[0] * B[0] + A[1] * B[1] + A[2] * B[2]; }

TVector3 Cross(const TVector3& A, const TVector3& B) {
  return {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
}

double Norm(const TVector3& A) { return std::sqrt(Dot(A, A)); }

void ExpectNear(const TVector3& Actual, const TVector3& Expected, double Tol, const char* What) {
  for (int J = 0; J < 3; ++J) EXPECT_NEAR(Actual[J], Expected[J], Tol) << What << "[" << J << "]";
}

// The class the main window creates, so the inherited constructor is covered too.
class ViewTest : public ::testing::Test {
 protected:
  QWidget Parent;
  TMyImage* Img = new TMyImage(&Parent);  // owned by Parent
};

template <class TRow>
class ViewTableTest : public ViewTest, public ::testing::WithParamInterface<TRow> {};

TEST_F(ViewTest, DefaultViewLooksDownZWithObliqueThirdLengthZAxis) {
  EXPECT_EQ(Img->Rot(), Identity);
  EXPECT_EQ(Img->ViewDir(), (TVector3{0, 0, 1}));
  EXPECT_EQ(Img->Up(), (TVector3{0, 1, 0}));
  EXPECT_EQ(Img->Centre(), (TVector3{0, 0, 0}));
  EXPECT_EQ(Img->ProjPoint(), (TVector3{Sqrt3, 1, 6}));
  EXPECT_EQ(Img->ProjView(), (TVector3{Sqrt3, 1, 6}));

  const TMatrix32& P = Img->Proj();
  EXPECT_EQ(P[0][0], 1);
  EXPECT_EQ(P[0][1], 0);
  EXPECT_EQ(P[1][0], 0);
  EXPECT_EQ(P[1][1], 1);
  EXPECT_DOUBLE_EQ(P[2][0], -Sqrt3 / 6);
  EXPECT_DOUBLE_EQ(P[2][1], -1.0 / 6);
  // The z axis: a third of its length, down and to the left at 30° below the horizontal.
  EXPECT_NEAR(std::hypot(P[2][0], P[2][1]), 1.0 / 3, 1e-15);
  EXPECT_NEAR(std::atan2(P[2][1], P[2][0]), -5 * std::numbers::pi / 6, 1e-15);
}

struct TDirectionCase {
  const char* Name;
  TVector3 Dir, Up;
  TVector3 ViewDir;
  TMatrix33 Rot;
};

const TDirectionCase DirectionCases[] = {
    {"LengthNormalisedAway", {0, 0, 2}, {0, 1, 0}, {0, 0, 1}, Identity},
    {"ThreeFourFiveNormalised",
     {3, 0, 4},
     {0, 1, 0},
     {0.6, 0, 0.8},
     {{{0.8, 0, -0.6}, {0, 1, 0}, {0.6, 0, 0.8}}}},
    // Dy = Dz = 0 skips the turn about x; the turn about y alone brings row 3 onto x
    {"AlongXSkipsFirstTurn", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}},
    // looking back along −z: the last turn must flip picture up back to +y
    {"AlongMinusZKeepsUpUp", {0, 0, -3}, {0, 1, 0}, {0, 0, -1}, {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}}},
    // up parallel to the view direction skips the last turn and is no error
    {"UpParallelSkipsLastTurn", {0, -5, 0}, {0, 1, 0}, {0, -1, 0}, {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}}},
};

using SetViewDirectionTest = ViewTableTest<TDirectionCase>;

TEST_P(SetViewDirectionTest, NormalisesAndBuildsRotation) {
  const TDirectionCase& C = GetParam();
  Img->SetUpVector(C.Up[0], C.Up[1], C.Up[2]);
  Img->SetViewDirection(C.Dir[0], C.Dir[1], C.Dir[2]);
  ExpectNear(Img->ViewDir(), C.ViewDir, 1e-15, "ViewDir");
  ExpectNear(Img->Rot()[0], C.Rot[0], 1e-15, "row 1");
  ExpectNear(Img->Rot()[1], C.Rot[1], 1e-15, "row 2");
  ExpectNear(Img->Rot()[2], C.Rot[2], 1e-15, "row 3");
}

INSTANTIATE_TEST_SUITE_P(Cases, SetViewDirectionTest, ::testing::ValuesIn(DirectionCases),
                         RowName<TDirectionCase>);

TEST_F(ViewTest, NewDirectionRecomputesProjection) {
  // Along x the rows are (0, 0, −1), (0, 1, 0), (1, 0, 0); (√3, 1, 6) is (−6, 1, √3) in view
  // space, so s = −6/√3 = −2√3 and t = 1/√3.
  Img->SetViewDirection(1, 0, 0);
  ExpectNear(Img->ProjView(), {-6, 1, Sqrt3}, 1e-14, "ProjView");
  const TMatrix32& P = Img->Proj();
  EXPECT_NEAR(P[0][0], 2 * Sqrt3, 1e-14);
  EXPECT_NEAR(P[0][1], -1 / Sqrt3, 1e-14);
  EXPECT_NEAR(P[1][0], 0, 1e-14);
  EXPECT_NEAR(P[1][1], 1, 1e-14);
  EXPECT_NEAR(P[2][0], -1, 1e-14);
  EXPECT_NEAR(P[2][1], 0, 1e-14);
}

TEST_F(ViewTest, ZeroDirectionIsInvalidOpAndLeavesViewAsItWas) {
  Img->SetViewDirection(3, 0, 4);
  const TVector3 Dir = Img->ViewDir();
  const TMatrix33 Rot = Img->Rot();
  const TMatrix32 Proj = Img->Proj();
  const TVector3 ProjView = Img->ProjView();

  EXPECT_THROW(Img->SetViewDirection(0, 0, 0), Platform::EInvalidOp);
  EXPECT_EQ(Img->ViewDir(), Dir);
  EXPECT_EQ(Img->Rot(), Rot);
  EXPECT_EQ(Img->Proj(), Proj);
  EXPECT_EQ(Img->ProjView(), ProjView);
}

struct TReferenceCase {
  const char* Name;
  TVector3 Dir, Centre, Point;
  TVector3 ProjView;
  TMatrix32 Proj;
};

constexpr double Far = 1e20;

const TReferenceCase ReferenceCases[] = {
    // with the default rotation Proj[j] = (R1j − s·R3j, R2j − t·R3j) = rows (1, 0), (0, 1), (−s, −t)
    {"PointInPicturePlaneIsFarAway",
     {0, 0, 1},
     {0, 0, 0},
     {2, 3, 0},
     {2, 3, 0},
     {{{1, 0}, {0, 1}, {-Far, -Far}}}},
    {"DepthBelowThresholdCountsAsZero",
     {0, 0, 1},
     {0, 0, 0},
     {2, 3, 5e-11},
     {2, 3, 5e-11},
     {{{1, 0}, {0, 1}, {-Far, -Far}}}},
    {"NegativeDepthBelowThresholdCountsAsZero",
     {0, 0, 1},
     {0, 0, 0},
     {2, 3, -5e-11},
     {2, 3, -5e-11},
     {{{1, 0}, {0, 1}, {-Far, -Far}}}},
    {"DepthAboveThresholdDivides",
     {0, 0, 1},
     {0, 0, 0},
     {2, 3, 2e-10},
     {2, 3, 2e-10},
     {{{1, 0}, {0, 1}, {-(2 / 2e-10), -(3 / 2e-10)}}}},
    // a test of W < threshold without the magnitude would take this for zero
    {"NegativeDepthDivides",
     {0, 0, 1},
     {0, 0, 0},
     {2, 3, -6},
     {2, 3, -6},
     {{{1, 0}, {0, 1}, {1.0 / 3, 0.5}}}},
    {"CentreSubtractedFirst", {0, 0, 1}, {1, 1, 4}, {3, 4, 4}, {2, 3, 0}, {{{1, 0}, {0, 1}, {-Far, -Far}}}},
    // along x: rows (0, 0, −1), (0, 1, 0), (1, 0, 0); (0, 3, 2) has depth 0 there
    {"DepthMeasuredInViewSpace",
     {1, 0, 0},
     {0, 0, 0},
     {0, 3, 2},
     {-2, 3, 0},
     {{{-Far, -Far}, {0, 1}, {-1, 0}}}},
};

using ReferencePointTest = ViewTableTest<TReferenceCase>;

TEST_P(ReferencePointTest, ProjectsTowardReferencePoint) {
  const TReferenceCase& C = GetParam();
  Img->SetViewDirection(C.Dir[0], C.Dir[1], C.Dir[2]);
  Img->SetCentre(C.Centre[0], C.Centre[1], C.Centre[2]);
  Img->SetProjectionPoint(C.Point[0], C.Point[1], C.Point[2]);
  for (int J = 0; J < 3; ++J) EXPECT_DOUBLE_EQ(Img->ProjView()[J], C.ProjView[J]) << "ProjView[" << J << "]";
  for (int J = 0; J < 3; ++J)
    for (int K = 0; K < 2; ++K)
      EXPECT_DOUBLE_EQ(Img->Proj()[J][K], C.Proj[J][K]) << "Proj[" << J << "][" << K << "]";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferencePointTest, ::testing::ValuesIn(ReferenceCases),
                         RowName<TReferenceCase>);

struct TGeneralCase {
  const char* Name;
  TVector3 Dir, Up;
};

const TGeneralCase GeneralCases[] = {
    {"Oblique", {1, 2, -3}, {0, 1, 0}},
    {"ObliqueWithTiltedUp", {-1, 0.5, 0.25}, {0.3, 1, -0.2}},
    {"UpNotOfUnitLength", {2, -1, 1}, {0, 5, 0}},
    {"NearlyAlongMinusX", {-4, 1e-3, -2e-3}, {0.1, 0.2, 1}},
};

using GeneralDirectionTest = ViewTableTest<TGeneralCase>;

TEST_P(GeneralDirectionTest, RotationIsRightHandedFrameWithUpInPicturePlane) {
  const TGeneralCase& C = GetParam();
  Img->SetUpVector(C.Up[0], C.Up[1], C.Up[2]);
  Img->SetViewDirection(C.Dir[0], C.Dir[1], C.Dir[2]);
  const TMatrix33& R = Img->Rot();
  const TVector3 D{C.Dir[0] / Norm(C.Dir), C.Dir[1] / Norm(C.Dir), C.Dir[2] / Norm(C.Dir)};

  EXPECT_EQ(Img->Up(), C.Up);  // stored as given
  ExpectNear(Img->ViewDir(), D, 1e-15, "ViewDir");
  for (int I = 0; I < 3; ++I)
    for (int J = 0; J < 3; ++J)
      EXPECT_NEAR(Dot(R[I], R[J]), I == J ? 1 : 0, 1e-14) << "rows " << I << ", " << J;
  ExpectNear(R[2], D, 1e-14, "row 3");
  ExpectNear(Cross(R[0], R[1]), R[2], 1e-14, "row 1 × row 2");
  // Row 2 lies in the plane of up and the direction, on the side of up; row 1 is across up.
  EXPECT_NEAR(Dot(R[1], Cross(C.Up, D)), 0, 1e-14 * Norm(C.Up));
  EXPECT_GT(Dot(R[1], C.Up), 0);
  EXPECT_NEAR(Dot(R[0], C.Up), 0, 1e-14 * Norm(C.Up));
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralDirectionTest, ::testing::ValuesIn(GeneralCases),
                         RowName<TGeneralCase>);

}  // namespace
