/*
 * Checks the stem taper routines: total tree volume, the share of volume below a top diameter,
 * diameter at a height, and the height where the taper reaches a top diameter. Each takes a
 * thinned flag, and most take a bark side that picks a row of TaperCoefficients. Published values
 * are checked to the stated decimals. Properties are checked by feeding results back into a local
 * copy of the taper equation. Zero heights must raise RuntimeError.
 */
#include "engine/model/tree_volume.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/errors.h"

namespace grovix {
namespace {

constexpr bool kNotThinned = false;
constexpr bool kThinned = true;

TEST(TreeVolume, ClassTenSixtyFeetTall) {
  struct Case {
    bool thinned;
    std::int16_t bark;
    double expected;
  };
  // Class 10, 60 feet; 0.005 matches the two decimals of the expected volumes.
  for (const Case c :
       {Case{kNotThinned, kOutsideBark, 15.98}, Case{kNotThinned, kInsideBark, 12.79},
        Case{kThinned, kOutsideBark, 16.07}, Case{kThinned, kInsideBark, 12.46}}) {
    double volume = 0;
    TreeVolume(volume, c.thinned, c.bark, 10, 60.0);
    EXPECT_NEAR(volume, c.expected, 0.005) << c.thinned << " " << c.bark;
  }
}

TEST(TreeVolume, NoHeightIsAnError) {
  double volume = 0;
  EXPECT_THROW(TreeVolume(volume, kNotThinned, kOutsideBark, 10, 0.0), RuntimeError);
}

TEST(MerchVolumeRatio, PublishedValuesAndGrowthTowardOne) {
  double ratio = 0;
  MerchVolumeRatio(ratio, 4.0, 10, kNotThinned, kOutsideBark);
  EXPECT_NEAR(ratio, 0.984, 0.0005);
  MerchVolumeRatio(ratio, 8.0, 9, kThinned, kOutsideBark);
  EXPECT_NEAR(ratio, 0.397, 0.0005);

  // Starting at 0, each 8-inch ratio from class 9 up must exceed the one before and stay below 1.
  double previous = 0;
  for (std::int16_t k = 9; k <= 36; ++k) {
    MerchVolumeRatio(ratio, 8.0, k, kThinned, kInsideBark);
    EXPECT_GT(ratio, previous) << k;
    EXPECT_LT(ratio, 1.0) << k;
    previous = ratio;
  }
}

TEST(DiameterAtHeight, TipAndNearTipOfThinnedStem) {
  // At the tip the diameter is held at 0.00001 instead of 0.
  EXPECT_EQ(DiameterAtHeight(10, 60.0, 60.0, kNotThinned), 0.00001);
  EXPECT_EQ(DiameterAtHeight(10, 60.0, 60.0, kThinned), 0.00001);
  // z = 0.99: the thinned taper is already at or below 0, the unthinned one is not.
  EXPECT_EQ(DiameterAtHeight(10, 60.0, 59.4, kThinned), 0.00001);
  EXPECT_NEAR(DiameterAtHeight(10, 60.0, 59.4, kNotThinned), 0.348, 0.001);
}

TEST(DiameterAtHeight, ContinuousAtBothJoinPoints) {
  const double H = 60.0;
  for (const bool thinned : {kNotThinned, kThinned}) {
    const TaperRow& c = TaperCoefficients.For(thinned, kInsideBark);
    for (const double joint : {c.a1, c.a2}) {
      // Diameters 1e-6 feet either side of each join point a1 H and a2 H must agree within 1e-4.
      const double at = DiameterAtHeight(12, H, joint * H, thinned);
      EXPECT_NEAR(DiameterAtHeight(12, H, joint * H - 1e-6, thinned), at, 1e-4) << joint;
      EXPECT_NEAR(DiameterAtHeight(12, H, joint * H + 1e-6, thinned), at, 1e-4) << joint;
    }
  }
}

TEST(DiameterAtHeight, StemTallerThanNothingIsAnError) {
  EXPECT_THROW(DiameterAtHeight(10, 0.0, 5.0, kNotThinned), RuntimeError);
}

// Outside-bark diameter of the taper at height h, for checking the merchantable height.
double OutsideBarkDiameter(bool thinned, double D, double H, double h) {
  const TaperRow& c = TaperCoefficients.For(thinned, kOutsideBark);
  const double z = h / H;
  // Each squared join term is added only at or below its join point, as in the segmented taper;
  // the diameter is D times the square root of the ratio.
  double ratio = c.b1 * (z - 1) + c.b2 * (z * z - 1);
  if (z <= c.a1)
    ratio += c.b3 * (c.a1 - z) * (c.a1 - z);
  if (z <= c.a2)
    ratio += c.b4 * (c.a2 - z) * (c.a2 - z);
  return D * std::sqrt(ratio);
}

TEST(MerchHeight, ClassTenSixtyFeetReachesEightInchesNearTwentyOneFeet) {
  double height = 0;
  MerchHeight(height, 60.0, 8.0, 10, kNotThinned, kOutsideBark);
  // A relative height of 0.347 times 60 feet gives 20.8 feet.
  EXPECT_NEAR(height / 60.0, 0.347, 0.0005);
  EXPECT_NEAR(height, 20.8, 0.05);
}

TEST(MerchHeight, TaperGivesBackTheTopDiameterForEveryMerchantableClass) {
  for (const bool thinned : {kNotThinned, kThinned}) {
    for (std::int16_t k = 9; k <= 36; ++k) {
      double height = 0;
      MerchHeight(height, 70.0, 8.0, k, thinned, kOutsideBark);
      // ASSERT stops the check before a non-positive height is fed into the taper equation.
      ASSERT_GT(height, 0.0) << k;
      EXPECT_NEAR(OutsideBarkDiameter(thinned, k, 70.0, height), 8.0, 1e-9) << k;
    }
  }
}

TEST(MerchHeight, SameRelativeHeightForEveryTreeHeight) {
  double short_tree = 0;
  double tall_tree = 0;
  MerchHeight(short_tree, 40.0, 8.0, 14, kThinned, kOutsideBark);
  MerchHeight(tall_tree, 80.0, 8.0, 14, kThinned, kOutsideBark);
  // The root is a relative height fixed by class, so doubling the tree height doubles the result.
  EXPECT_NEAR(tall_tree, 2.0 * short_tree, 1e-9);
}

TEST(MerchHeight, SmallClassesStillGetAPositiveHeight) {
  // Classes below the 8-inch top still get a height strictly between 0 and the tree height.
  for (std::int16_t k = 1; k <= 8; ++k) {
    double height = 0;
    MerchHeight(height, 60.0, 8.0, k, kNotThinned, kOutsideBark);
    EXPECT_GT(height, 0.0) << k;
    EXPECT_LT(height, 60.0) << k;
  }
}

TEST(MerchHeight, NoRootStrictlyInsideTheStemGivesMinusOne) {
  // A 0-inch top on the unthinned inside-bark taper: the roots are the tip (z = 1) and a point
  // above it, neither strictly inside the stem.
  double height = 0;
  MerchHeight(height, 60.0, 0.0, 10, kNotThinned, kInsideBark);
  EXPECT_EQ(height, -1.0);
}

}  // namespace
}  // namespace grovix
