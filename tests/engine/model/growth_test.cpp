/*
 * Checks the stand growth functions against values worked by hand: unthinned survival over a
 * five-year step, the D93, Dmin and QMD projections, the two ways a projection fails, and the
 * three stand-level growers with the messages they tell. GrowthFixture holds a residual stand and
 * the stand grown from it, with RecordingNotes collecting each message. SwitchSurvivalModel is
 * called after GrowThinnedStand, on the stand that call grew.
 */
#include "engine/model/growth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/services/errors.h"
#include "tests/support/recording_notes.h"

namespace grovix {
namespace {

using testing::RecordingNotes;

// Expected values were worked out by hand from the published equations in double precision.
void ExpectClose(double actual, double expected, const std::string& what = "") {
  // The tolerance is relative, 1e-12 of the expected value, so an expected zero must match
  // exactly.
  EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected)) << what;
}

// A residual stand and the stand grown from it, on site index 60.
struct GrowthFixture {
  // The site index passed to every growth call.
  static constexpr double SI25 = 60;
  RecordingNotes notes;
  StandRecord residual;
  StandRecord grown;
  GrowthFixture(std::int16_t age, double TPA, std::int16_t grownAge) {
    residual.Age = age;
    residual.TPA = TPA;
    grown.Age = grownAge;
  }
  void SetDiameters(double D93, double QMD, double Dmin) {
    residual.D93 = D93;
    residual.QMD = QMD;
    residual.Dmin = Dmin;
  }
};

TEST(SurvivalUnthinned, FromTheResidualStandFiveYearsBack) {
  GrowthFixture f(15, 600, 20);
  // Ages 15 to 20: 600 trees survive as 529.958.
  ExpectClose(SurvivalUnthinned(f.residual, f.grown.Age, f.SI25), 529.9584484155062);
}

TEST(DiameterProjection, FiveYearsFromTheResidualStand) {
  GrowthFixture f(15, 400, 20);
  f.SetDiameters(8, 6, 3);
  ExpectClose(NextD93(f.residual), 9.652814804632103, "D93");
  ExpectClose(NextDmin(f.notes, f.residual), 4.390039836560354, "Dmin");
  ExpectClose(NextDq(f.residual), 7.318042686399553, "QMD");
  // A projection that succeeds tells nothing.
  EXPECT_TRUE(f.notes.told.empty());
}

TEST(NextDmin, TrapsItsFaultSetsZeroAndTellsTheUser) {
  // Many small trees: X^b Q + (Q - 1)(c0 - c1 N) is negative, and has no real root.
  GrowthFixture f(15, 1000, 20);
  f.SetDiameters(8, 6, 1);
  // The fault is trapped: the result is zero, the residual Dmin is zeroed too and one message is
  // told.
  EXPECT_EQ(NextDmin(f.notes, f.residual), 0.0);
  EXPECT_EQ(f.residual.Dmin, 0.0);
  EXPECT_EQ(f.notes.told, std::vector<std::string>{"minimum diameter set to zero"});
}

TEST(NextDmin, FailedProjectionLetsTheThinnedGrowthGoOn) {
  GrowthFixture f(15, 1000, 20);
  f.SetDiameters(8, 6, 1);
  // The zero Dmin is carried into the grown stand while QMD is still projected.
  GrowThinnedStand(f.notes, f.residual, f.SI25, f.grown);
  EXPECT_EQ(f.grown.Dmin, 0.0);
  EXPECT_EQ(f.residual.Dmin, 0.0);
  EXPECT_GT(f.grown.QMD, 0.0);
  const std::vector<std::string> told = {"Grow a stand that has been thinned.",
                                         "minimum diameter set to zero"};
  EXPECT_EQ(f.notes.told, told);
}

TEST(NextDq, FaultIsARunTimeErrorForTheCaller) {
  GrowthFixture f(15, 5000, 20);
  f.SetDiameters(4, 1, 1);
  // Unlike NextDmin, NextDq throws and tells nothing.
  EXPECT_THROW(NextDq(f.residual), RuntimeError);
  EXPECT_TRUE(f.notes.told.empty());
}

TEST(GrowUnthinnedStand, SurvivalThenDiametersFromHeightTreesAndAge) {
  GrowthFixture f(15, 600, 20);
  f.residual.BA = 60;
  f.grown.HD = 45;
  GrowUnthinnedStand(f.notes, f.residual, f.SI25, f.grown);
  ExpectClose(f.grown.TPA, 529.9584484155062, "TPA");
  ExpectClose(f.grown.Dmin, 2.896223236485449, "Dmin");
  ExpectClose(f.grown.QMD, 6.245211462027196, "QMD");
  ExpectClose(f.grown.D93, 8.24763683692533, "D93");
  // 6.2452² × 529.958 × 0.005454154 gives 112.736.
  ExpectClose(f.grown.BA, 112.7362312592438, "BA = QMD^2 N 0.005454154");
}

TEST(GrowUnthinnedStand, KeepsTheResidualBasalAreaWithMoreTrees) {
  GrowthFixture f(15, 600, 20);
  f.residual.BA = 200;
  f.grown.HD = 45;
  GrowUnthinnedStand(f.notes, f.residual, f.SI25, f.grown);
  // With a residual basal area of 200, BA stays 200 and TPA is derived from it: 200 / (6.2452² ×
  // 0.005454154) = 940.17, with QMD as before.
  EXPECT_EQ(f.grown.BA, 200.0);
  ExpectClose(f.grown.TPA, 940.1741436554405, "TPA = BA / (QMD^2 0.005454154)");
  ExpectClose(f.grown.QMD, 6.245211462027196, "QMD");
}

TEST(GrowThinnedStand, CapsQuadraticMeanThenMinimumDiameter) {
  // Residual diameters chosen so that the projections give D93 10, QMD 9.5 and Dmin 8.9.
  GrowthFixture f(20, 300, 25);
  f.SetDiameters(8.627175038743893, 8.350652621208896, 8.20423000354735);
  GrowThinnedStand(f.notes, f.residual, f.SI25, f.grown);
  // The projected D93 of 10 stands, while QMD 9.5 is held to 9.0 and Dmin 8.9 to 8.1.
  EXPECT_NEAR(f.grown.D93, 10.0, 1e-12);
  EXPECT_NEAR(f.grown.QMD, 9.0, 1e-12);
  EXPECT_NEAR(f.grown.Dmin, 8.1, 1e-12);
  ExpectClose(f.grown.TPA, 280.9729850773285, "TPA");
  ExpectClose(f.grown.BA, 124.12655950955175, "BA = 9^2 N 0.005454, with the capped QMD");
  ExpectClose(f.grown.HD, 60.00000643722333, "HD at age 25 on site index 60");
}

TEST(GrowThinnedStand, NeverGivesMoreTreesThanTheResidualStand) {
  // Without a survival period the thinned survival curve returns slightly more than it got.
  GrowthFixture f(20, 600, 20);
  f.SetDiameters(8, 6, 3);
  GrowThinnedStand(f.notes, f.residual, f.SI25, f.grown);
  // Ages 20 to 20 give no survival period, so TPA stays at the residual 600.
  EXPECT_EQ(f.grown.TPA, 600.0);
}

TEST(SwitchSurvivalModel, UnthinnedSurvivalWithoutCaps) {
  GrowthFixture f(20, 300, 25);
  f.SetDiameters(8.627175038743893, 8.350652621208896, 8.20423000354735);
  GrowThinnedStand(f.notes, f.residual, f.SI25, f.grown);
  // Rerun on the stand just grown as thinned: survival is recomputed and the uncapped QMD 9.5 and
  // Dmin 8.9 return, so BA is 9.5² × 273.888 × 0.005454154 = 134.82 while HD is kept.
  SwitchSurvivalModel(f.notes, f.residual, f.SI25, f.grown);
  ExpectClose(f.grown.TPA, 273.8875555977499, "TPA");
  EXPECT_NEAR(f.grown.QMD, 9.5, 1e-12);
  EXPECT_NEAR(f.grown.Dmin, 8.9, 1e-12);
  ExpectClose(f.grown.BA, 134.81769784896048, "BA = QMD^2 N 0.005454154");
  ExpectClose(f.grown.HD, 60.00000643722333, "HD kept from the thinned growth");
}

TEST(Growth, TellsItsStepsInOrder) {
  GrowthFixture f(15, 600, 20);
  f.SetDiameters(8, 6, 3);
  f.grown.HD = 45;
  GrowUnthinnedStand(f.notes, f.residual, f.SI25, f.grown);
  GrowThinnedStand(f.notes, f.residual, f.SI25, f.grown);
  SwitchSurvivalModel(f.notes, f.residual, f.SI25, f.grown);
  // One message per call, in call order.
  const std::vector<std::string> told = {"Grow a previously unthinned stand.",
                                         "Grow a stand that has been thinned.",
                                         "Subroutine switch called."};
  EXPECT_EQ(f.notes.told, told);
}

}  // namespace
}  // namespace grovix
