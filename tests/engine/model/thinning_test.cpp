/*
 * Checks three thinning routines. ThinningDue decides from the stand before thinning whether an
 * age's trigger fires and its target lies below the stand. ThinStand writes the residual stand
 * into after and returns its basal area, with one note per pass of its equations.
 * CalculateRemovedComponent builds the removed stand class by class as before minus after, copying
 * only the chosen outputs. Each routine has its own fixture, built with designated initializers so
 * that the stand before thinning keeps its defaults.
 */
#include "engine/model/thinning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/recording_notes.h"

namespace grovix {
namespace {

using testing::RecordingNotes;

// A stand before thinning: 120 square feet per acre, 600 trees, SDI 250, classes Arkansas 3,
// Texas 2, Mississippi 4.
StandRecord StandDue() {
  StandRecord before;
  before.BA = 120;
  before.TPA = 600;
  before.SDI = 250;
  // The hazard classes are compared with the trigger value when the trigger kind is one of the
  // three hazard ratings.
  before.ARClass = 3;
  before.TXClass = 2;
  before.MSClass = 4;
  return before;
}

// The age's trigger and target, and the stand before thinning.
struct DueFixture {
  double trigger, target;
  StandRecord before = StandDue();
  // Const, so repeated calls see the same inputs.
  bool Due(std::int16_t trigKind, std::int16_t targKind) const {
    return ThinningDue(before, trigger, target, trigKind, targKind);
  }
};

TEST(ThinningDue, TriggersAndTargets) {
  struct Case {
    const char* name;
    double trigger, target;
    std::int16_t trigKind, targKind;
    double standBA;
    bool expected;
  };
  // Triggers fire only when the stand value is strictly above them, and never when the trigger is
  // 0 or of an unknown kind. A hazard trigger fires when the stand's class is at or above it, as
  // with Mississippi class 4 and trigger 3. A target thins only when it is strictly below the
  // stand value.
  const Case cases[] = {
      {"no trigger never thins", 0, 80, kTriggerBasalArea, kTargetBasalArea, 120, false},
      {"basal area equal to the trigger does not fire", 120, 80, kTriggerBasalArea,
       kTargetBasalArea, 120, false},
      {"basal area above the trigger fires", 120, 80, kTriggerBasalArea, kTargetBasalArea, 120.01,
       true},
      {"trees per acre above the trigger", 599, 300, kTriggerTreesPerAcre, kTargetTreesPerAcre, 120,
       true},
      {"trees per acre equal to the trigger", 600, 300, kTriggerTreesPerAcre, kTargetTreesPerAcre,
       120, false},
      {"density index above the trigger", 249, 200, kTriggerDensityIndex, kTargetDensityIndex, 120,
       true},
      {"Arkansas class 3 fires at class 3", 3, 80, kTriggerArkansas, kTargetBasalArea, 120, true},
      {"Arkansas class 4 does not fire at class 3", 4, 80, kTriggerArkansas, kTargetBasalArea, 120,
       false},
      {"Mississippi class 3 fires at class 4", 3, 80, kTriggerMississippi, kTargetBasalArea, 120,
       true},
      {"Texas class 3 does not fire at class 2", 3, 80, kTriggerTexas, kTargetBasalArea, 120,
       false},
      {"unknown trigger kind never fires", 1, 80, 6, kTargetBasalArea, 120, false},
      {"target equal to the stand does not thin", 100, 120, kTriggerBasalArea, kTargetBasalArea,
       120, false},
      {"target just below the stand thins", 100, 119.99, kTriggerBasalArea, kTargetBasalArea, 120,
       true},
      {"trees target equal to the stand", 100, 600, kTriggerBasalArea, kTargetTreesPerAcre, 120,
       false},
      {"density target equal to the stand", 100, 250, kTriggerBasalArea, kTargetDensityIndex, 120,
       false},
      {"density target below the stand", 100, 249.99, kTriggerBasalArea, kTargetDensityIndex, 120,
       true},
  };
  for (const Case& c : cases) {
    DueFixture f{.trigger = c.trigger, .target = c.target};
    f.before.BA = c.standBA;
    EXPECT_EQ(f.Due(c.trigKind, c.targKind), c.expected) << c.name;
    // Asking twice checks that the answer does not depend on an earlier call.
    EXPECT_EQ(f.Due(c.trigKind, c.targKind), c.expected) << c.name << " (asked again)";
  }
}

TEST(ThinningDue, HazardTriggerOfAModelNotRatedNeverFires) {
  DueFixture f{.trigger = 2, .target = 80};
  // With all three classes 0, none of the hazard trigger kinds fires at trigger 2.
  f.before.ARClass = 0;
  f.before.TXClass = 0;
  f.before.MSClass = 0;
  for (std::int16_t kind : {kTriggerArkansas, kTriggerTexas, kTriggerMississippi}) {
    EXPECT_FALSE(f.Due(kind, kTargetBasalArea)) << kind;
  }
}

// Stand before thinning: Dmin 3, QMD 6, D93 9 inches, HD 50 feet, 100 square feet, 600 trees per
// acre and SDI 250.
StandRecord StandToThin() {
  StandRecord before;
  before.Dmin = 3;
  before.QMD = 6;
  before.D93 = 9;
  before.HD = 50;
  before.BA = 100;
  before.TPA = 600;
  before.SDI = 250;
  return before;
}

// The target of the thinning, whether the stand was thinned before, and the stand before and after.
struct ThinFixture {
  std::int16_t method;
  double target;
  bool thinned;
  RecordingNotes notes{};
  StandRecord before = StandToThin();
  StandRecord after{};
  // Returns the residual basal area and fills after as a side effect.
  double Thin() { return ThinStand(notes, method, target, thinned, before, after); }
};

TEST(ThinStand, ResidualBasalAreaByTarget) {
  struct Case {
    const char* name;
    std::int16_t method;
    double target;
    bool thinned;
    double BAres, QMD, TPA;
  };
  // Worked out by hand; the residual QMD and trees follow from BAres (r = BAres / 100).
  const Case cases[] = {
      {"basal area", kTargetBasalArea, 70, false, 70, 1.069587 * 6 - 0.350918 * 0.7,
       70 / std::pow(1.069587 * 6 - 0.350918 * 0.7, 2) / 0.005454},
      {"half the trees of an unthinned stand", kTargetTreesPerAcre, 300, false,
       100 * std::pow(1 - std::pow(0.5, 0.83888), 0.71395), 0, 300},
      {"half the trees of a thinned stand", kTargetTreesPerAcre, 300, true,
       100 * std::pow(1 - std::pow(0.5, 0.85566), 0.56963), 0, 300},
      {"density index of an unthinned stand, two passes", kTargetDensityIndex, 180, false,
       81.07923886109417, 6.133000356573426, 395.2287689006705},
      {"density index of a thinned stand, two passes", kTargetDensityIndex, 180, true,
       83.01019587557668, 6.400361381358286, 371.5414852358303},
  };
  for (const Case& c : cases) {
    ThinFixture f{.method = c.method, .target = c.target, .thinned = c.thinned};
    EXPECT_NEAR(f.Thin(), c.BAres, 1e-10) << c.name;
    // A QMD of 0 in the case marks it as not checked.
    if (c.QMD != 0) {
      EXPECT_NEAR(f.after.QMD, c.QMD, 1e-10) << c.name;
    }
    EXPECT_NEAR(f.after.TPA, c.TPA, 1e-9) << c.name;
  }
}

TEST(ThinStand, ThinnedStandUsesTheThinnedResidualEquations) {
  ThinFixture unthinned{.method = kTargetBasalArea, .target = 70, .thinned = false};
  ThinFixture thinned{.method = kTargetBasalArea, .target = 70, .thinned = true};
  unthinned.Thin();
  thinned.Thin();
  // Unthinned Dmin is 1.28767 × 3 - 0.410403 × 0.7 = 3.5757. The thinned equation also adds a
  // constant and a term in HD 50.
  EXPECT_NEAR(unthinned.after.Dmin, 1.28767 * 3 - 0.410403 * 0.7, 1e-12);
  EXPECT_NEAR(thinned.after.Dmin, 0.766348 * 3 + 2.63243 + 0.06102 * 50 - 5.144246 * 0.7, 1e-12);
}

TEST(ThinStand, TellsTheResidualStandOfEachPass) {
  const std::string unthinned =
      "Calculate stand parameters after thinning for previously unthinned stand.";
  const std::string thinned =
      "Calculate stand parameters after thinning in a stand that was previously thinned.";
  struct Case {
    std::int16_t method;
    bool thinned;
    std::vector<std::string> told;
  };
  // The density-index target takes two passes, each telling its note.
  const Case cases[] = {
      {kTargetBasalArea, false, {unthinned}},
      {kTargetTreesPerAcre, true, {thinned}},
      {kTargetDensityIndex, false, {unthinned, unthinned}},
      {kTargetDensityIndex, true, {thinned, thinned}},
  };
  for (const Case& c : cases) {
    ThinFixture f{.method = c.method,
                  .target = c.method == kTargetBasalArea ? 70.0 : 180.0,
                  .thinned = c.thinned};
    f.Thin();
    EXPECT_EQ(f.notes.told, c.told) << c.method << " " << c.thinned;
  }
}

// Before: classes 4 to 8 with 10, 20, 30, 20, 10 trees; after: classes 5 to 8 with 20, 25, 12,
// 10 trees. Per-tree values: height 40 + k feet, 0.1 k^2 and 0.12 k^2 cubic feet (i.b., o.b.),
// cords 0.001 k^2, board feet k and dry weight 5 k pounds.
struct RemovedFixture {
  StandRecord before;
  StandRecord after;
  StandRecord removed;
  OutputFlags DoVol;

  // Every value is a per-tree figure times trees, so before minus after gives per-tree figures
  // times the removed trees.
  static void Fill(StandRecord& r, int k, double trees) {
    DiameterClass& c = r.DiameterClass[k];
    c.TPA = trees;
    c.Height = 40 + k;
    c.BasalArea = 0.005454 * k * k * trees;
    c.CuFtIB0 = 0.1 * k * k * trees;
    c.CuFtOB0 = 0.12 * k * k * trees;
    c.CordsOB0 = 0.001 * k * k * trees;
    c.CordsOB4 = 0.0005 * k * k * trees;
    c.BdFtIntl = k * trees;
    c.DryMerch8IB = 5 * k * trees;
    c.DryMerch8OB = 6 * k * trees;
  }
  RemovedFixture() {
    before.MinClass = 4;
    before.MaxClass = 8;
    after.MinClass = 5;
    after.MaxClass = 8;
    const double beforeTrees[] = {10, 20, 30, 20, 10};
    // Class 4 has no trees after thinning, so all 10 of its trees are removed.
    const double afterTrees[] = {0, 20, 25, 12, 10};
    for (int k = 4; k <= 8; ++k) {
      Fill(before, k, beforeTrees[k - 4]);
      Fill(after, k, afterTrees[k - 4]);
    }
    before.SDI = after.SDI = 200;
    after.Age = 25;
    after.HD = 61;
    // Flags 1, 16 and 17 only: cubic volume, one weight group and cords.
    DoVol[1] = DoVol[16] = DoVol[17] = true;
  }
  void Remove() { CalculateRemovedComponent(before, after, DoVol, removed); }
};

TEST(CalculateRemovedComponent, BeforeMinusAfterClassByClass) {
  RemovedFixture f;
  f.Remove();
  const StandRecord& r = f.removed;
  EXPECT_EQ(r.ThinCode, "C");
  EXPECT_EQ(r.Age, 25);
  EXPECT_EQ(r.HD, 61);
  EXPECT_EQ(r.MinClass, 4);
  // Removed trees are 10, 0, 5, 8 and 0 for classes 4 to 8, so the range runs from the first
  // removal (4) to the last (7).
  EXPECT_EQ(r.MaxClass, 7);  // class 8 lost nothing
  const double removedTrees[] = {10, 0, 5, 8, 0};
  for (int k = 4; k <= 8; ++k) {
    const DiameterClass& c = r.DiameterClass[k];
    const double n = removedTrees[k - 4];
    EXPECT_NEAR(c.TPA, n, 1e-12) << k;
    // Heights are copied from the stand, even for classes 5 and 8, which lost no trees.
    EXPECT_EQ(c.Height, 40 + k) << k;
    EXPECT_NEAR(c.BasalArea, 0.005454 * k * k * n, 1e-12) << k;
    EXPECT_NEAR(c.CuFtOB0, 0.12 * k * k * n, 1e-12) << k;
    EXPECT_NEAR(c.CordsOB0, 0.001 * k * k * n, 1e-12) << k;
    EXPECT_NEAR(c.DryMerch8OB, 6 * k * n, 1e-12) << k;
    EXPECT_EQ(c.CordsOB4, 0.0) << "cubic volume 2 not chosen";
    EXPECT_EQ(c.BdFtIntl, 0.0) << "board feet not chosen";
  }
  // 23 trees, and sum k^2 n = 160 + 180 + 392 = 732, so BA = 3.992 and QMD = sqrt(31.83), about
  // 5.64.
  EXPECT_NEAR(r.TPA, 23, 1e-12);
  EXPECT_NEAR(r.BA, 0.005454 * 732, 1e-12);
  EXPECT_NEAR(r.QMD, std::sqrt(732.0 / 23.0), 1e-12);
  EXPECT_NEAR(r.Totals[4], 0.1 * 732, 1e-9);
  EXPECT_NEAR(r.Totals[5], 0.12 * 732, 1e-9);
  EXPECT_NEAR(r.Totals[10], 0.001 * 732, 1e-12);
  // Member 32 sums DryMerch8IB: 5 × (40 + 30 + 56) = 630.
  EXPECT_NEAR(r.Totals[32], 5 * (4 * 10 + 6 * 5 + 7 * 8), 1e-9);
  EXPECT_EQ(r.Totals[11], 0.0);
  EXPECT_EQ(r.Totals[13], 0.0);
  // SDI, D93, the Weibull parameters, ratings and merchantable heights are not carried over to the
  // removed stand.
  EXPECT_EQ(r.SDI, 0.0);
  EXPECT_EQ(r.D93, 0.0);
  EXPECT_EQ(r.Weibull, StandRecord::WeibullParameters{});
  EXPECT_TRUE(r.ARRating.Empty());
  EXPECT_EQ(r.DiameterClass[4].MerchHeight8, 0.0);
}

TEST(CalculateRemovedComponent, CordsNeedACubicVolume) {
  RemovedFixture f;
  // Without flag 1, the cubic totals and the cord totals that follow from them stay 0, while the
  // weight total is still filled.
  f.DoVol[1] = false;
  f.Remove();
  EXPECT_EQ(f.removed.Totals[10], 0.0);
  EXPECT_EQ(f.removed.Totals[5], 0.0);
  EXPECT_GT(f.removed.Totals[33], 0.0);
}

TEST(CalculateRemovedComponent, NothingRemovedIsAnEmptyRemoval) {
  // A residual stand that kept every tree: the run goes on with an empty removed component.
  RemovedFixture f;
  f.after = f.before;
  f.after.Age = 25;
  f.after.HD = 61;
  f.Remove();
  const StandRecord& r = f.removed;
  EXPECT_EQ(r.ThinCode, "C");
  EXPECT_EQ(r.MinClass, 4);
  // No class lost trees, so MaxClass -1 leaves an empty range after MinClass 4, with zero totals.
  // Heights are still copied.
  EXPECT_EQ(r.MaxClass, -1);
  EXPECT_EQ(r.TPA, 0.0);
  EXPECT_EQ(r.BA, 0.0);
  EXPECT_EQ(r.QMD, 0.0);
  EXPECT_EQ(r.Totals[4], 0.0);
  EXPECT_EQ(r.DiameterClass[6].Height, 46.0);
}

}  // namespace
}  // namespace grovix
