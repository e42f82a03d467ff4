/*
 * Checks the green and dry tree weights against fixed values for one set of inputs, field by
 * field, within a small tolerance. A further case compares the same tree with the last flag off
 * and on. The last case shows that a zero first or third argument throws RuntimeError.
 */
#include "engine/model/weights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/errors.h"

namespace grovix {
namespace {

TEST(GreenWeights, ClassTenAgeTwentyFiveSixtyFeet) {
  const TreeWeights w = GreenWeights(10, 25, 60.0, false);
  struct Case {
    const char* name;
    double value, expected;
  };
  // A named table keeps each failing check labelled with its field. The expected values are given
  // to one decimal, so the tolerance sits just above half a unit of that decimal.
  for (const Case& c : std::vector<Case>{{"boleOB", w.boleOB, 849.5},
                                         {"boleIB", w.boleIB, 768.4},
                                         {"woodyOB", w.woodyOB, 991.5},
                                         {"woodyIB", w.woodyIB, 876.8},
                                         {"merch4OB", w.merch4OB, 832.9},
                                         {"merch4IB", w.merch4IB, 753.9},
                                         {"merch8OB", w.merch8OB, 469.0},
                                         {"merch8IB", w.merch8IB, 424.9},
                                         {"total", w.total, 1064.7}}) {
    EXPECT_NEAR(c.value, c.expected, 0.06) << c.name;
  }
}

TEST(DryWeights, ClassTenAgeTwentyFiveSixtyFeet) {
  const TreeWeights w = DryWeights(10, 25, 60.0, false);
  EXPECT_NEAR(w.total, 502.6, 0.05);
  EXPECT_NEAR(w.boleOB, 407.4, 0.05);
  EXPECT_NEAR(w.boleIB, 336.9, 0.05);
  EXPECT_NEAR(w.woodyOB, 470.6, 0.05);
  EXPECT_NEAR(w.merch8IB, 199.4, 0.05);
}

TEST(GreenWeights, ThinnedStandChangesOnlyTheMerchantableWeights) {
  const TreeWeights plain = GreenWeights(10, 25, 60.0, false);
  const TreeWeights thinned = GreenWeights(10, 25, 60.0, true);
  // These checks use exact equality, so the flag must leave these fields bit for bit unchanged.
  // The merchantable fields below all move; merch8OB goes from about 469.0 to 470.5.
  EXPECT_EQ(thinned.total, plain.total);
  EXPECT_EQ(thinned.boleOB, plain.boleOB);
  EXPECT_EQ(thinned.boleIB, plain.boleIB);
  EXPECT_EQ(thinned.woodyOB, plain.woodyOB);
  EXPECT_EQ(thinned.woodyIB, plain.woodyIB);
  EXPECT_NEAR(thinned.merch8OB, 470.5, 0.05);
  EXPECT_NE(thinned.merch4OB, plain.merch4OB);
  EXPECT_NE(thinned.merch4IB, plain.merch4IB);
  EXPECT_NE(thinned.merch8IB, plain.merch8IB);
}

TEST(GreenWeights, SmallClassGetsATinyEightInchMerchantableWeight) {
  // At class 6 the 8-inch merchantable weight is small but not zero, so the check needs a
  // tolerance as fine as 0.005.
  const TreeWeights w = GreenWeights(6, 25, 45.0, false);
  EXPECT_NEAR(w.merch8OB, 0.31, 0.005);
}

TEST(GreenWeights, NoHeightIsAnError) {
  // Height 0 throws, and so does a first argument of 0 with a nonzero height.
  EXPECT_THROW(GreenWeights(10, 25, 0.0, false), RuntimeError);
  EXPECT_THROW(DryWeights(0, 25, 30.0, false), RuntimeError);
}

}  // namespace
}  // namespace grovix
