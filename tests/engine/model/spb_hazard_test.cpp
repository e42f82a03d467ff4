/*
 * Checks the SPB hazard models. The tests cover the cut points that turn Arkansas, Mississippi and
 * Texas scores into rating text and class, and CalculateSPBHazard, which scores one record from
 * the model flags in HazardOptions and the run values in HazardInputs. Hazard holds both stand
 * arrays, because an Arkansas score reads a growth term G from earlier records. ArkansasRun lays
 * out ages 15, 20 and 25 to trace which records G compares at each age index. The later tests show
 * that each model writes only its own fields.
 */
#include "engine/model/spb_hazard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grovix {
namespace {

// The stand arrays of a run and the values the hazard models read of it.
struct Hazard {
  StandArray StandBefore;
  StandArray StandAfter;
  HazardOptions SPB;
  HazardInputs run;
  // Stands may be StandBefore or StandAfter; the earlier records that G needs always come from the
  // two arrays held here.
  void Rate(StandArray& Stands, std::int16_t i) {
    CalculateSPBHazard(Stands, i, SPB, run, StandBefore, StandAfter);
  }
};

TEST(ArkansasRating, BoundsOfTheMediumClassAreIncluded) {
  struct Case {
    double score;
    const char* text;
    int hazardClass;
  };
  // Medium includes both 1 and 100. Above 100 is Low and below 1 is High, so a lower score means a
  // higher hazard.
  for (const Case c :
       {Case{100.0001, "   Low", 2}, Case{100.0, "Medium", 3}, Case{1.0, "Medium", 3},
        Case{0.9999, "  High", 4}, Case{-25.0, "  High", 4}}) {
    const HazardRating r = ArkansasRating(c.score);
    EXPECT_STREQ(r.text, c.text) << c.score;
    EXPECT_EQ(r.hazardClass, c.hazardClass) << c.score;
  }
}

TEST(MississippiRating, ClassBounds) {
  struct Case {
    double score;
    const char* text;
    int hazardClass;
  };
  // The upper bounds 219, 167 and 61 belong to the lower class, while 11 itself still counts as
  // Low, not Very Low.
  for (const Case c :
       {Case{219.01, "Very High", 5}, Case{219.0, "     High", 4}, Case{167.01, "     High", 4},
        Case{167.0, "   Medium", 3}, Case{61.01, "   Medium", 3}, Case{61.0, "      Low", 2},
        Case{11.0, "      Low", 2}, Case{10.99, " Very Low", 1}, Case{-40.0, " Very Low", 1}}) {
    const HazardRating r = MississippiRating(c.score);
    EXPECT_STREQ(r.text, c.text) << c.score;
    EXPECT_EQ(r.hazardClass, c.hazardClass) << c.score;
  }
}

TEST(TexasRating, SizeGroupLandformAndBasalArea) {
  struct Case {
    std::int16_t landform;
    double QMD, BA;
    const char* text;
  };
  // Sizes are QMD under 6, 6 to 12 inclusive, and over 12 inches. Basal area is compared with 80
  // (at least) and 120 (above), and the landform decides which class each band reaches. Any code
  // other than ridge or bottom is treated as other.
  const std::vector<Case> cases = {
      {kLandformRidge, 5.99, 300.0, "   Low"},    // small trees on a ridge: always low
      {kLandformRidge, 6.0, 120.0, "   Low"},     // middle, 120 is not above 120
      {kLandformRidge, 6.0, 120.01, "Medium"},    // middle
      {kLandformRidge, 12.0, 100.0, "   Low"},    // 12 inches is still middle
      {kLandformRidge, 12.01, 100.0, "Medium"},   // large
      {kLandformRidge, 12.01, 79.99, "   Low"},   // large
      {kLandformBottom, 5.99, 80.0, "Medium"},    // small
      {kLandformBottom, 5.99, 79.99, "   Low"},   // small
      {kLandformBottom, 5.99, 130.0, "Medium"},   // small never high
      {kLandformBottom, 6.0, 79.99, "   Low"},    // middle
      {kLandformBottom, 6.0, 80.0, "Medium"},     // middle
      {kLandformBottom, 6.0, 120.0, "Medium"},    // middle
      {kLandformBottom, 6.0, 120.01, "  High"},   // middle
      {kLandformBottom, 12.01, 80.0, "  High"},   // large
      {kLandformBottom, 12.01, 79.99, "   Low"},  // large
      {kLandformOther, 5.99, 120.0, "   Low"},    // small
      {kLandformOther, 5.99, 120.01, "Medium"},   // small
      {kLandformOther, 12.0, 80.0, "Medium"},     // middle
      {kLandformOther, 12.01, 120.01, "  High"},  // large
      {kLandformOther, 12.01, 79.99, "   Low"},   // large
      {7, 5.99, 120.01, "Medium"},                // any other landform counts as other
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(TexasRating(c.QMD, c.BA, c.landform).text, c.text)
        << "landform " << c.landform << " QMD " << c.QMD << " BA " << c.BA;
  }
}

// A run started at age 15: residual stands at ages 15 and 20, stand before thinning at 25.
struct ArkansasRun : ::testing::Test {
  Hazard t;
  // Record 1 is the same before and after thinning. StandAfter[2] gets QMD 99, so a score that
  // read it would be far off, and the expected values show that growth is measured from record 1.
  void SetUp() override {
    t.run.StartAge = 15.0;
    t.SPB.AR = true;
    Set(t.StandBefore[1], 15, 4.5, 90.0);
    Set(t.StandAfter[1], 15, 4.5, 90.0);
    Set(t.StandBefore[2], 20, 6.0, 100.0);
    Set(t.StandAfter[2], 20, 99.0, 100.0);
    Set(t.StandBefore[3], 25, 7.0, 110.0);
  }
  static void Set(StandRecord& s, std::int16_t age, double QMD, double BA) {
    s.Age = age;
    s.QMD = QMD;
    s.BA = BA;
  }
};

TEST_F(ArkansasRun, FirstAgeUsesTheMeanGrowthSinceEstablishment) {
  // At age index 1: 49.5 + 96.45 − 135 = 10.95, which lies inside 1 to 100 and so is Medium.
  t.Rate(t.StandBefore, 1);
  // G = 4.5 / 15 * 5 = 1.5: 3.3 * 15 + 64.3 * 1.5 - 1.5 * 90
  EXPECT_NEAR(t.StandBefore[1].ARScore, 10.95, 1e-9);
  EXPECT_EQ(t.StandBefore[1].ARRating, "Medium");
  EXPECT_EQ(t.StandBefore[1].ARClass, 3);
}

TEST_F(ArkansasRun, FiveYearsOnUsesGrowthSinceThePreviousResidualStand) {
  // 66 + 96.45 − 150 = 12.45.
  t.Rate(t.StandBefore, 2);
  // G = 6.0 - 4.5: 3.3 * 20 + 64.3 * 1.5 - 1.5 * 100
  EXPECT_NEAR(t.StandBefore[2].ARScore, 12.45, 1e-9);
}

TEST_F(ArkansasRun, LaterHalfTheGrowthOverTenYears) {
  // Record 3 looks back ten years to record 1: 82.5 + 80.375 − 165 = −2.125, below 1 and so High.
  t.Rate(t.StandBefore, 3);
  // G = (7.0 - 4.5) / 2: 3.3 * 25 + 64.3 * 1.25 - 1.5 * 110
  EXPECT_NEAR(t.StandBefore[3].ARScore, -2.125, 1e-9);
  EXPECT_EQ(t.StandBefore[3].ARRating, "  High");
  EXPECT_EQ(t.StandBefore[3].ARClass, 4);
}

TEST_F(ArkansasRun, ResidualStandTakesTheGrowthOfTheStandBeforeThinning) {
  // The thinned QMD 7.6 is not used for G; only the basal area changes: 82.5 + 80.375 − 105 =
  // 57.875.
  Set(t.StandAfter[3], 25, 7.6, 70.0);
  t.Rate(t.StandAfter, 3);
  // Same G = 1.25 as the stand before thinning, lower basal area.
  EXPECT_NEAR(t.StandAfter[3].ARScore, 57.875, 1e-9);
  // Only the record passed to Rate is written.
  EXPECT_EQ(t.StandBefore[3].ARScore, 0.0);
}

TEST_F(ArkansasRun, StartingAgeWithAFractionCountsFiveYearStepsFromTheFirstRecord) {
  // A start at 15.4 years gives records of age 15, 20, 25 (age index 1, 2, 3).
  t.run.StartAge = 15.4;
  t.Rate(t.StandBefore, 1);
  // G = 4.5 / 15.4 * 5: 3.3 * 15 + 64.3 * G - 1.5 * 90
  EXPECT_NEAR(t.StandBefore[1].ARScore, 49.5 + 64.3 * 4.5 / 15.4 * 5.0 - 135.0, 1e-9);
  t.Rate(t.StandBefore, 2);
  EXPECT_NEAR(t.StandBefore[2].ARScore, 12.45, 1e-9);
  t.Rate(t.StandBefore, 3);
  EXPECT_NEAR(t.StandBefore[3].ARScore, -2.125, 1e-9);
}

TEST(CalculateSPBHazard, ArkansasAtTheFirstAgeOfAStartAtTenAndAFraction) {
  Hazard t;
  t.SPB.AR = true;
  t.run.StartAge = 10.4;
  StandRecord& s = t.StandBefore[0];
  s.Age = 10;
  s.QMD = 4.16;
  s.BA = 80.0;
  // Index 0 at age 10 also takes the mean growth since establishment: 33 + 128.6 − 120 = 41.6.
  t.Rate(t.StandBefore, 0);
  // G = 4.16 / 10.4 * 5 = 2: 3.3 * 10 + 64.3 * 2 - 1.5 * 80
  EXPECT_NEAR(s.ARScore, 41.6, 1e-9);
}

TEST(CalculateSPBHazard, MississippiBringsSiteIndexToBaseAgeFifty) {
  Hazard t;
  t.SPB.MS = true;
  t.run.SI = 60.0;
  t.run.BaseAge = 25.0;
  StandRecord& s = t.StandBefore[3];
  s.Age = 25;
  s.BA = 100.0;
  s.TPA = 400.0;
  // With SI50 ≈ 82.9393: 224.27 + 17.625 + 0.8 + 72.9866 − 206.315 ≈ 109.3666, which lies in 61 to
  // 167 and so is Medium.
  t.Rate(t.StandBefore, 3);
  // SI50 = 82.9393: 2.2427 * 100 + 0.705 * 25 + 0.002 * 400 + 0.88 * 82.9393 - 206.315
  EXPECT_NEAR(s.MSScore, 109.3666, 1e-4);
  EXPECT_EQ(s.MSRating, "   Medium");
  EXPECT_EQ(s.MSClass, 3);

  // At base age 50 the conversion leaves the site index almost as it is.
  t.run.BaseAge = 50.0;
  t.Rate(t.StandBefore, 3);
  // Here SI50 is about 59.99998, and 0.88 × 2.3e-5 lies inside the 1e-4 tolerance.
  EXPECT_NEAR(s.MSScore, 224.27 + 17.625 + 0.8 + 0.88 * 60.0 - 206.315, 1e-4);
}

TEST(CalculateSPBHazard, TexasAloneWritesRatingClassAndLossesOnly) {
  struct Case {
    double BA;
    const char* text;
    int hazardClass;
    double spots, trees;
  };
  // QMD 8 on other landform is the middle size: BA 130 gives High, 100 Medium, 60 Low. Spots and
  // trees are compared exactly for each class.
  for (const Case c : {Case{130.0, "  High", 4, 0.016, 1.4}, Case{100.0, "Medium", 3, 0.007, 0.135},
                       Case{60.0, "   Low", 2, 0.002, 0.04}}) {
    Hazard t;
    t.SPB.TX = true;
    t.SPB.landform = kLandformOther;
    StandRecord& s = t.StandBefore[2];
    s.Age = 20;
    s.QMD = 8.0;
    s.BA = c.BA;
    s.TPA = 500.0;
    t.Rate(t.StandBefore, 2);
    EXPECT_EQ(s.TXRating, c.text) << c.BA;
    EXPECT_EQ(s.TXClass, c.hazardClass) << c.BA;
    EXPECT_EQ(s.TXSpots, c.spots) << c.BA;
    EXPECT_EQ(s.TXTrees, c.trees) << c.BA;
    // The Arkansas and Mississippi fields stay at zero and empty when only TX is on.
    EXPECT_EQ(s.ARScore, 0.0);
    EXPECT_TRUE(s.ARRating.Empty());
    EXPECT_EQ(s.ARClass, 0);
    EXPECT_EQ(s.MSScore, 0.0);
    EXPECT_TRUE(s.MSRating.Empty());
    EXPECT_EQ(s.MSClass, 0);
  }
}

TEST(CalculateSPBHazard, NoModelSwitchedOnChangesNothing) {
  Hazard t;
  t.StandBefore[4].BA = 150.0;
  t.StandBefore[4].Age = 30;
  const StandRecord before = t.StandBefore[4];
  t.Rate(t.StandBefore, 4);
  // With no model flag set, the record still equals its copy in every field.
  EXPECT_EQ(t.StandBefore[4], before);
}

}  // namespace
}  // namespace grovix
