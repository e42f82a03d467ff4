/*
 * Checks ThinUnthinnedStand and ThinThinnedStand, which take a stand before thinning, a target
 * kind and value, and a residual basal area, and fill the stand after thinning. ThinFixture gives
 * every case the same stand before, with BA 100. Each case compares five results with values
 * worked by hand, using the residual ratio r = 70/100 = 0.7.
 */
#include "engine/model/residual_stand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/services/errors.h"
#include "tests/support/recording_notes.h"

namespace grovix {
namespace {

using testing::RecordingNotes;

using ThinFunction = void (*)(ModelNotes&, std::int16_t, double, const StandRecord&, double,
                              StandRecord&);

// A stand before thinning: Dmin 3, QMD 6, D93 9 inches, HD 50 feet, BA 100.
struct ThinFixture {
  RecordingNotes notes;
  StandRecord before;
  StandRecord after;
  // Only the five values the thinning reads are set; the rest of the record keeps its defaults.
  ThinFixture() {
    before.Dmin = 3;
    before.QMD = 6;
    before.D93 = 9;
    before.HD = 50;
    before.BA = 100;
  }
};

// The tolerance scales with the expected value: 336.94 trees may be off by about 3.4e-10, while an
// expected 0 would have to match exactly.
void ExpectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected)) << what;
}

// Expected values worked out by hand for BAres = 70 (r = 0.7).
TEST(ResidualStand, DiametersTreesAndBasalAreaByTargetKind) {
  struct Case {
    const char* name;
    ThinFunction thin;
    std::int16_t kind;
    double target;
    double Dmin, QMD, D93, TPA, BA;
  };
  // Within each function the diameters are the same for every kind. Kinds 0 and 2 give identical
  // results here, while kind 1 keeps TPA at its target of 250 and lets BA follow (51.94 unthinned,
  // 58.76 thinned).
  const Case cases[] = {
      {"unthinned, basal-area target", ThinUnthinnedStand, 0, 70, 3.5757279, 6.1718794,
       9.221929900000001, 336.936487332845, 70},
      {"unthinned, density-index target", ThinUnthinnedStand, 2, 300, 3.5757279, 6.1718794,
       9.221929900000001, 336.936487332845, 70},
      {"unthinned, trees-per-acre target", ThinUnthinnedStand, 1, 250, 3.5757279, 6.1718794,
       9.221929900000001, 250, 51.93857197992483},
      {"thinned, basal-area target", ThinThinnedStand, 0, 70, 4.381501800000001, 6.5649414,
       9.362387, 297.79760366518946, 70},
      {"thinned, trees-per-acre target", ThinThinnedStand, 1, 250, 4.381501800000001, 6.5649414,
       9.362387, 250, 58.764744190739215},
  };
  for (const Case& c : cases) {
    ThinFixture f;
    // BAres is 70 in every case, apart from the target value.
    c.thin(f.notes, c.kind, c.target, f.before, 70, f.after);
    ExpectClose(f.after.Dmin, c.Dmin, std::string(c.name) + ": Dmin");
    ExpectClose(f.after.QMD, c.QMD, std::string(c.name) + ": QMD");
    ExpectClose(f.after.D93, c.D93, std::string(c.name) + ": D93");
    ExpectClose(f.after.TPA, c.TPA, std::string(c.name) + ": TPA");
    ExpectClose(f.after.BA, c.BA, std::string(c.name) + ": BA");
  }
}

TEST(ResidualStand, ZeroBasalAreaBeforeIsARunTimeError) {
  ThinFixture f;
  f.before.BA = 0;
  // With BA 0 before thinning, the ratio BAres / BA has no value, so both functions must throw.
  EXPECT_THROW(ThinUnthinnedStand(f.notes, 0, 70, f.before, 70, f.after), RuntimeError);
  EXPECT_THROW(ThinThinnedStand(f.notes, 0, 70, f.before, 70, f.after), RuntimeError);
}

TEST(ResidualStand, TellsItsSteps) {
  ThinFixture f;
  ThinUnthinnedStand(f.notes, 0, 70, f.before, 70, f.after);
  // The same fixture is reused, so both functions' notes gather in one list.
  ThinThinnedStand(f.notes, 0, 70, f.before, 70, f.after);
  const std::vector<std::string> told = {
      "Calculate stand parameters after thinning for previously unthinned stand.",
      "Calculate stand parameters after thinning in a stand that was previously thinned."};
  // Each call adds exactly one note, in call order.
  EXPECT_EQ(f.notes.told, told);
}

}  // namespace
}  // namespace grovix
