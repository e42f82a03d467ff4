/*
 * Checks CalculateStemDetails, which fills each diameter class from MinClass to MaxClass with a
 * height, a basal area and the outputs chosen in DoVol, then sets the stand's BA and SDI and adds
 * the class values into Totals. Expected values are built by calling TreeVolume, MerchVolumeRatio,
 * MerchHeight, LogRuleVolumes, GreenWeights and DryWeights directly and scaling the per-tree
 * results by the class's trees. Cord outputs divide cubic feet by CuftPerCord. The last tests
 * check that heights are kept after a thinning, that one note is told, and which error numbers
 * reach the caller.
 */
#include "engine/model/stem_details.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/log_rules.h"
#include "engine/model/tree_volume.h"
#include "engine/model/weights.h"
#include "engine/services/errors.h"
#include "tests/support/recording_notes.h"

namespace grovix {
namespace {

using testing::RecordingNotes;

// Passed as the age of every call; it matches the Age of 25 that Stand sets.
constexpr double kAge = 25.0;

// A stand and its output choice; before is the stand before a thinning at the same age.
struct Stems {
  RecordingNotes notes;
  StandRecord stand;
  StandRecord before;
  // Flags 1 to 17 choose the outputs; all start false, which chooses none.
  OutputFlags DoVol;
  // Left at 0 unless a test needs cords; choosing cords with 0 raises a division-by-zero error.
  double CuftPerCord = 0;

  void Calculate(bool thinned) {
    // before is always passed. It matters only when thinned is true and the stand is marked as
    // just thinned.
    CalculateStemDetails(notes, stand, before, kAge, thinned, DoVol, CuftPerCord);
  }
};

// A stand at age 25: 500 trees per acre, dominant height 60 ft, quadratic mean diameter 7.5 in,
// with the given trees per acre in classes first, first + 1, ...
StandRecord& Stand(Stems& t, std::int16_t first, const std::vector<double>& trees) {
  StandRecord& s = t.stand;
  s.ThinCode = kCodeNoThin;
  s.Age = 25;
  s.HD = 60.0;
  s.TPA = 500.0;
  s.QMD = 7.5;
  s.MinClass = first;
  // For example, a first class of 10 with two values gives MaxClass 11.
  s.MaxClass = static_cast<std::int16_t>(first + trees.size() - 1);
  for (std::size_t n = 0; n < trees.size(); ++n) {
    s.DiameterClass[first + static_cast<int>(n)].TPA = trees[n];
  }
  return s;
}

void Choose(Stems& t, std::initializer_list<int> flags) {
  for (int flag : flags) {
    t.DoVol[flag] = true;
  }
}

void ChooseAll(Stems& t) {
  for (int flag = 1; flag <= 17; ++flag) {
    t.DoVol[flag] = true;
  }
  // 86 cubic feet per cord makes every cord output nonzero and easy to check by division.
  t.CuftPerCord = 86.0;
}

TEST(CalculateStemDetails, HeightBasalAreaAndDensityIndex) {
  // Only the height equation depends on the thinned flag; basal areas and SDI are the same in both
  // runs.
  for (const bool thinned : {false, true}) {
    Stems t;
    StandRecord& s = Stand(t, 10, {40.0, 30.0});
    t.Calculate(thinned);
    // exp(a0 + a1 ln 60 - a2 / 25 + a3 ln(500 / 10) + a4 / 250 - a5 / 10)
    EXPECT_NEAR(s.DiameterClass[10].Height, thinned ? 63.3087 : 61.8364, 1e-4) << thinned;
    // Class basal area is 0.005454 D^2 times the trees, so 21.816 for class 10. The stand BA sums
    // classes 10 and 11 to 0.005454 × 7630 = 41.614.
    EXPECT_NEAR(s.DiameterClass[10].BasalArea, 0.005454 * 100 * 40, 1e-12);
    EXPECT_NEAR(s.BA, 0.005454 * (100 * 40 + 121 * 30), 1e-12);
    EXPECT_NEAR(s.SDI, 315.0963, 1e-4);  // 500 (7.5 / 10)^1.605
  }
}

TEST(CalculateStemDetails, EmptyClassRangeStillSetsBasalAreaAndDensityIndex) {
  Stems t;
  StandRecord& s = Stand(t, 5, {10.0});
  // MaxClass below MinClass leaves no class to visit. BA is still reset from 99 to 0, SDI still
  // follows TPA and QMD, and Totals[5] keeps its 3.
  s.MaxClass = 4;
  s.BA = 99.0;
  s.Totals[5] = 3.0;
  ChooseAll(t);
  t.Calculate(false);
  EXPECT_EQ(s.BA, 0.0);
  EXPECT_EQ(s.DiameterClass[5].Height, 0.0);
  EXPECT_EQ(s.DiameterClass[5].MerchHeight8, 0.0);
  EXPECT_EQ(s.Totals[5], 3.0);
  EXPECT_NEAR(s.SDI, 315.0963, 1e-4);
}

// Checks every output of class 12 against the library routines, scaled by the class's 25 trees.
TEST(CalculateStemDetails, EveryOutputIsThePerTreeValueTimesTheClassTrees) {
  Stems t;
  StandRecord& s = Stand(t, 12, {25.0});
  ChooseAll(t);
  t.Calculate(false);
  const DiameterClass& c = s.DiameterClass[12];
  const double H = c.Height;
  const double N = 25.0;

  double vOut = 0, vIn = 0, r4Out = 0, r4In = 0, r8Out = 0, r8In = 0, mh = 0;
  TreeVolume(vOut, false, kOutsideBark, 12, H);
  TreeVolume(vIn, false, kInsideBark, 12, H);
  MerchVolumeRatio(r4Out, 4.0, 12, false, kOutsideBark);
  MerchVolumeRatio(r4In, 4.0, 12, false, kInsideBark);
  MerchVolumeRatio(r8Out, 8.0, 12, false, kOutsideBark);
  MerchVolumeRatio(r8In, 8.0, 12, false, kInsideBark);
  MerchHeight(mh, H, 8.0, 12, false, kOutsideBark);
  // Board feet are taken between the 8-inch merchantable height and the total height.
  const BoardFeet b = LogRuleVolumes(12, mh, H, false);
  const TreeWeights g = GreenWeights(12, 25, H, false);
  const TreeWeights d = DryWeights(12, 25, H, false);

  struct Case {
    const char* name;
    double actual, expected;
  };
  const std::vector<Case> cases = {
      {"CuFtOB0", c.CuFtOB0, vOut * N},
      {"CuFtIB0", c.CuFtIB0, vIn * N},
      {"CuFtOB4", c.CuFtOB4, vOut * r4Out * N},
      {"CuFtIB4", c.CuFtIB4, vIn * r4In * N},
      {"CuFtOB8", c.CuFtOB8, vOut * r8Out * N},
      {"CuFtIB8", c.CuFtIB8, vIn * r8In * N},
      {"MerchHeight8", c.MerchHeight8, mh},
      {"CordsOB0", c.CordsOB0, vOut * N / 86.0},
      {"CordsOB4", c.CordsOB4, vOut * r4Out * N / 86.0},
      {"CordsOB8", c.CordsOB8, vOut * r8Out * N / 86.0},
      {"BdFtIntl", c.BdFtIntl, b.Intl * N},
      {"BdFtDoyle", c.BdFtDoyle, b.Doyle * N},
      {"BdFtScribner", c.BdFtScribner, b.Scribner * N},
      {"GreenTotal", c.GreenTotal, g.total * N},
      {"GreenWoodyIB", c.GreenWoodyIB, g.woodyIB * N},
      {"GreenWoodyOB", c.GreenWoodyOB, g.woodyOB * N},
      {"GreenBoleIB", c.GreenBoleIB, g.boleIB * N},
      {"GreenBoleOB", c.GreenBoleOB, g.boleOB * N},
      {"GreenMerch4IB", c.GreenMerch4IB, g.merch4IB * N},
      {"GreenMerch4OB", c.GreenMerch4OB, g.merch4OB * N},
      {"GreenMerch8IB", c.GreenMerch8IB, g.merch8IB * N},
      {"GreenMerch8OB", c.GreenMerch8OB, g.merch8OB * N},
      {"DryTotal", c.DryTotal, d.total * N},
      {"DryWoodyIB", c.DryWoodyIB, d.woodyIB * N},
      {"DryWoodyOB", c.DryWoodyOB, d.woodyOB * N},
      {"DryBoleIB", c.DryBoleIB, d.boleIB * N},
      {"DryBoleOB", c.DryBoleOB, d.boleOB * N},
      {"DryMerch4IB", c.DryMerch4IB, d.merch4IB * N},
      {"DryMerch4OB", c.DryMerch4OB, d.merch4OB * N},
      {"DryMerch8IB", c.DryMerch8IB, d.merch8IB * N},
      {"DryMerch8OB", c.DryMerch8OB, d.merch8OB * N},
  };
  for (const Case& k : cases) {
    // Requiring a positive expected value stops an output that is left at 0 from passing
    // trivially.
    EXPECT_GT(k.expected, 0.0) << k.name;
    EXPECT_NEAR(k.actual, k.expected, 1e-9 * k.expected) << k.name;
  }
}

TEST(CalculateStemDetails, TotalsAreClassSumsAndCordTotalsFollowCubicTotals) {
  Stems t;
  StandRecord& s = Stand(t, 3, std::vector<double>(14, 20.0));  // classes 3 to 16
  ChooseAll(t);
  // The preset 1000 in member 20 must survive, so it is part of the expected sum.
  s.Totals[20] = 1000.0;  // totals are only added to
  t.Calculate(true);
  for (int m = 4; m <= 33; ++m) {
    double sum = m == 20 ? 1000.0 : 0.0;
    for (int k = 3; k <= 16; ++k) {
      sum += s.DiameterClass[k].Member(m);
    }
    EXPECT_NEAR(s.Totals[m], sum, 1e-9 * sum) << "member " << m;
  }
  // Cord totals 10 to 12 are the cubic totals 5, 7 and 9 divided by 86.
  EXPECT_DOUBLE_EQ(s.Totals[10], s.Totals[5] / 86.0);
  EXPECT_DOUBLE_EQ(s.Totals[11], s.Totals[7] / 86.0);
  EXPECT_DOUBLE_EQ(s.Totals[12], s.Totals[9] / 86.0);
}

TEST(CalculateStemDetails, VolumesToATopStartAboveTheTopAndBoardFeetAtClassTen) {
  Stems t;
  StandRecord& s = Stand(t, 4, std::vector<double>(7, 30.0));  // classes 4 to 10
  // Flags 2 to 6 alone. The 4-inch-top volumes start at class 5, the 8-inch-top volumes at class 9
  // and board feet at class 10, while CuFtOB0 stays 0.
  Choose(t, {2, 3, 4, 5, 6});
  t.Calculate(false);
  for (int k = 4; k <= 10; ++k) {
    const DiameterClass& c = s.DiameterClass[k];
    EXPECT_EQ(c.CuFtOB4 > 0, k >= 5) << k;
    EXPECT_EQ(c.CuFtIB4 > 0, k >= 5) << k;
    EXPECT_EQ(c.CuFtOB8 > 0, k >= 9) << k;
    EXPECT_EQ(c.CuFtIB8 > 0, k >= 9) << k;
    EXPECT_EQ(c.BdFtIntl > 0, k >= 10) << k;
    EXPECT_EQ(c.BdFtDoyle > 0, k >= 10) << k;
    EXPECT_EQ(c.BdFtScribner > 0, k >= 10) << k;
    EXPECT_EQ(c.CuFtOB0, 0.0);
  }
}

// With no flags chosen, MerchHeight8 is still set for classes 1 to 20, while members 4 to 33 and
// their totals stay 0.
TEST(CalculateStemDetails, MerchantableHeightIsSetForEveryClassWithoutOutputs) {
  Stems t;
  StandRecord& s = Stand(t, 1, std::vector<double>(20, 10.0));
  t.Calculate(false);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_GT(s.DiameterClass[k].MerchHeight8, 0.0) << k;
    for (int m = 4; m <= 33; ++m) {
      EXPECT_EQ(s.DiameterClass[k].Member(m), 0.0) << k << " " << m;
    }
  }
  for (int m = 4; m <= 33; ++m) {
    EXPECT_EQ(s.Totals[m], 0.0) << m;
  }
}

TEST(CalculateStemDetails, CordsOnlyForChosenCubicVolumes) {
  {
    Stems t;
    StandRecord& s = Stand(t, 8, {10.0, 10.0, 10.0});
    // Flag 17 alone gives no cords, because cords need a chosen cubic volume.
    Choose(t, {17});
    t.CuftPerCord = 86.0;
    t.Calculate(false);
    for (int m = 10; m <= 12; ++m) {
      EXPECT_EQ(s.Totals[m], 0.0);
      EXPECT_EQ(s.DiameterClass[10].Member(m), 0.0);
    }
  }
  {
    Stems t;
    StandRecord& s = Stand(t, 8, {10.0, 10.0, 10.0});
    // Adding flag 2 yields only the 4-inch cords: CordsOB4 and Totals[11] are the matching cubic
    // values divided by 86.
    Choose(t, {2, 17});
    t.CuftPerCord = 86.0;
    t.Calculate(false);
    EXPECT_EQ(s.DiameterClass[10].CordsOB0, 0.0);
    EXPECT_DOUBLE_EQ(s.DiameterClass[10].CordsOB4, s.DiameterClass[10].CuFtOB4 / 86.0);
    EXPECT_EQ(s.DiameterClass[10].CordsOB8, 0.0);
    EXPECT_EQ(s.Totals[10], 0.0);
    EXPECT_GT(s.Totals[11], 0.0);
    EXPECT_DOUBLE_EQ(s.Totals[11], s.Totals[7] / 86.0);
    EXPECT_EQ(s.Totals[12], 0.0);
  }
}

TEST(CalculateStemDetails, TreesLeftByAThinningKeepTheirHeights) {
  Stems t;
  Stand(t, 9, {30.0, 30.0, 20.0});
  t.before = t.stand;
  StandRecord& after = t.stand;
  after.ThinCode = kCodeAfterThin;
  // A different stand density would change the equation's height, so kept heights prove they were
  // taken from before.
  after.TPA = 200.0;  // a different stand density would change the height equation
  after.DiameterClass[9].TPA = 10.0;
  for (int k = 9; k <= 11; ++k) {
    t.before.DiameterClass[k].Height = 40.0 + k;
  }
  t.Calculate(true);
  for (int k = 9; k <= 11; ++k) {
    EXPECT_EQ(after.DiameterClass[k].Height, 40.0 + k) << k;
  }
}

TEST(CalculateStemDetails, TellsItsStep) {
  Stems t;
  Stand(t, 10, {10.0});
  t.Calculate(false);
  EXPECT_EQ(t.notes.told, std::vector<std::string>{"Stem details calculated."});
}

// Each case spoils one input and expects its error number. The classes end at 36, so MaxClass 37
// is a subscript error.
TEST(CalculateStemDetails, RunTimeErrorsPassToTheCaller) {
  struct Case {
    const char* name;
    void (*spoil)(Stems&);
    int number;
  };
  const std::vector<Case> cases = {
      {"no dominant height", [](Stems& t) { t.stand.HD = 0.0; }, kErrInvalidCall},
      {"no trees in the stand", [](Stems& t) { t.stand.TPA = 0.0; }, kErrInvalidCall},
      {"class beyond 36", [](Stems& t) { t.stand.MaxClass = 37; }, kErrSubscript},
      {"no cubic feet per cord",
       [](Stems& t) {
         t.DoVol[1] = true;
         t.DoVol[17] = true;
       },
       kErrDivisionByZero},
  };
  for (const Case& c : cases) {
    Stems t;
    Stand(t, 10, {10.0});
    c.spoil(t);
    try {
      t.Calculate(false);
      // Reached only when Calculate returned without throwing.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.Number(), c.number) << c.name;
    }
  }
}

}  // namespace
}  // namespace grovix
