/*
 * Checks the routines that set up a stand's starting trees and diameters against values worked out
 * by hand. StartTreesUnthinned and StartTreesThinned return their results through reference
 * arguments, so each case also checks which of those arguments were left alone.
 * InitialStandUnthinned and InitialStandThinned fill a StandRecord from its trees per acre,
 * dominant height and quadratic mean diameter, where a QMD of 0 means not yet known. Each call
 * adds one line to the RecordingNotes, in call order.
 */
#include "engine/model/starting_stand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/services/errors.h"
#include "tests/support/recording_notes.h"

namespace grovix {
namespace {

using testing::RecordingNotes;

// Expected values below were worked out by hand from the published equations (double precision).
constexpr double kRelTol = 1e-12;

void ExpectClose(double actual, double expected, const std::string& what) {
  // The absolute 1e-15 keeps the bound above zero when expected is 0. For 294.848 the bound is
  // about 2.9e-10, and for the -3 case it is 3e-12.
  EXPECT_NEAR(actual, expected, kRelTol * std::abs(expected) + 1e-15) << what;
}

TEST(StartTreesUnthinned, PredictsSurvivorsFromTheDensityGiven) {
  struct Case {
    const char* name;
    double BA, TP, expectedTS;
  };
  // A BA of 0, or a TP of 0 or below, counts as not given. With neither given, TS keeps the -3 it
  // held before the call.
  const Case cases[] = {
      {"basal area only", 80, 0, 294.8483943440966},
      {"trees planted only", 0, 600, 449.3661993037392},
      {"basal area and trees planted", 80, 600, 347.4237377142921},
      {"neither given keeps TS", 0, -1, -3},
  };
  for (const Case& c : cases) {
    // TS starts at -3 so that an untouched TS is visible. StartAge and BA are checked afterwards
    // to show that this routine does not write them.
    double TS = -3, StartAge = 15, BA = c.BA;
    StartTreesUnthinned(TS, StartAge, BA, c.TP, 45);
    ExpectClose(TS, c.expectedTS, c.name);
    EXPECT_EQ(StartAge, 15) << c.name;
    EXPECT_EQ(BA, c.BA) << c.name;
  }
}

TEST(StartTreesThinned, FourCasesByThinningAgeAndResidualTrees) {
  struct Case {
    const char* name;
    double StartAge, AgeThinned, ThinTS;
    double expectedTS, expectedStartAge, expectedBA;
  };
  // Cases split on whether AgeThinned is below StartAge and whether ThinTS is positive. When the
  // stand was thinned at the start and ThinTS is known, TS is simply ThinTS (300).
  const Case cases[] = {
      {"thinned earlier, residual trees known", 20, 12, 300, 249.4991100034145, 20, 55},
      {"thinned earlier, residual trees unknown", 20, 12, 0, 216.54501758081287, 20, 55},
      {"thinned at the start, residual trees known", 20, 20, 300, 300, 20, 55},
      // The stand starts from what the thinning left: StartAge and BA change through the
      // references before the prediction (a thinning age not below the start counts as one
      // at the start).
      {"thinned at the start, residual trees unknown", 16, 18, 0, 247.73209674994268, 18, 70},
  };
  for (const Case& c : cases) {
    // BA starts at 55, so only the last case, which takes BA from the 70 passed in, shows a
    // change.
    double TS = 0, StartAge = c.StartAge, BA = 55;
    StartTreesThinned(TS, c.AgeThinned, StartAge, c.ThinTS, BA, 70, 50);
    ExpectClose(TS, c.expectedTS, c.name);
    EXPECT_EQ(StartAge, c.expectedStartAge) << c.name;
    EXPECT_EQ(BA, c.expectedBA) << c.name;
  }
}

struct InitialFixture {
  RecordingNotes notes;
  StandRecord stand;
  InitialFixture(double TPA, double HD, double QMD) {
    stand.TPA = TPA;
    stand.HD = HD;
    stand.QMD = QMD;
  }
};

TEST(InitialStandUnthinned, DiametersFromHeightTreesAndAge) {
  InitialFixture f(500, 40, 0);
  // With QMD 0 the routine derives QMD, Dmin and D93 itself and leaves BA at 0.
  InitialStandUnthinned(f.notes, f.stand, 15);
  ExpectClose(f.stand.QMD, 5.881581294575698, "QMD");
  ExpectClose(f.stand.Dmin, 2.6351575570000176, "Dmin");
  ExpectClose(f.stand.D93, 7.743345764227727, "D93");
  EXPECT_EQ(f.stand.BA, 0);
}

TEST(InitialStandUnthinned, KnownQuadraticMeanKeptAndItsImpliedHeightUsed) {
  // The preset QMD of 6 is kept. Dmin and D93 come out larger than with QMD 0 because they follow
  // the height implied by that QMD rather than HD 40.
  InitialFixture f(500, 40, 6.0);
  InitialStandUnthinned(f.notes, f.stand, 15);
  EXPECT_EQ(f.stand.QMD, 6.0);
  ExpectClose(f.stand.Dmin, 2.68821334775765, "Dmin from the implied height 41.15 feet");
  ExpectClose(f.stand.D93, 7.901792783363861, "D93 from the implied height");
  EXPECT_EQ(f.stand.HD, 40);  // the implied height is a working value only
}

TEST(InitialStandThinned, FourEquationSets) {
  struct Case {
    const char* name;
    std::int16_t Age, AgeThinned;
    double ThinBA, presetQMD;
    double D93, Dmin, QMD, BA;
  };
  // Sets 1 and 2 have AgeThinned equal to Age; sets 3 and 4 were thinned five years earlier. A
  // positive ThinBA selects sets 1 and 3. Only set 1 keeps a preset QMD and copies ThinBA into BA,
  // set 2 leaves BA at 0, and sets 3 and 4 compute BA.
  const Case cases[] = {
      {"set 1: thinned at the start, basal area left known", 20, 20, 70, 0, 7.4338697504794045,
       1.8693628261707769, 5.664498387989186, 70},
      {"set 1 keeps a quadratic mean already known", 20, 20, 70, 6.1, 7.4338697504794045,
       1.8693628261707769, 6.1, 70},
      {"set 2: thinned at the start, basal area left unknown", 20, 20, 0, 0, 8.655342840332384,
       2.7839436352891465, 6.75087960920446, 0},
      {"set 2 replaces a quadratic mean already known", 20, 20, 0, 6.1, 8.655342840332384,
       2.7839436352891465, 6.75087960920446, 0},
      {"set 3: thinned earlier, basal area left known", 25, 20, 70, 0, 8.69558963808749,
       2.283876828389574, 6.388255110332729, 89.03066699859654},
      {"set 4: thinned earlier, basal area left unknown", 25, 20, 0, 0, 9.69147563680101,
       3.3300316567793704, 6.583040755023395, 94.5427460503435},
  };
  for (const Case& c : cases) {
    InitialFixture f(400, 50, c.presetQMD);
    InitialStandThinned(f.notes, f.stand, c.Age, c.AgeThinned, 1, c.ThinBA, 350);
    ExpectClose(f.stand.D93, c.D93, std::string(c.name) + ": D93");
    ExpectClose(f.stand.Dmin, c.Dmin, std::string(c.name) + ": Dmin");
    ExpectClose(f.stand.QMD, c.QMD, std::string(c.name) + ": QMD");
    ExpectClose(f.stand.BA, c.BA, std::string(c.name) + ": BA");
  }
}

TEST(InitialStand, TellsItsStep) {
  InitialFixture f(400, 50, 0);
  InitialStandUnthinned(f.notes, f.stand, 15);
  // Each call appends one note, so the list shows both steps in call order.
  InitialStandThinned(f.notes, f.stand, 25, 20, 1, 70, 350);
  const std::vector<std::string> told = {"Create initial stand that was previously unthinned.",
                                         "Create initial stand that was previously thinned."};
  EXPECT_EQ(f.notes.told, told);
}

TEST(InitialStandThinned, LogarithmOfNoTreesIsARunTimeError) {
  // With TPA 0 the thinned equations would take the logarithm of zero trees, which must raise
  // RuntimeError instead of returning a value.
  InitialFixture f(0, 50, 0);
  EXPECT_THROW(InitialStandThinned(f.notes, f.stand, 25, 20, 1, 70, 350), RuntimeError);
}

}  // namespace
}  // namespace grovix
