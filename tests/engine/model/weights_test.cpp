#include "engine/model/weights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/errors.h"

namespace grovix {
namespace {

struct Weights {
  double total = 0, boleIB = 0, boleOB = 0, woodyIB = 0, woodyOB = 0;
  double merch4IB = 0, merch4OB = 0, merch8IB = 0, merch8OB = 0;
};

using WeightProcedure = void (*)(std::int16_t, std::int16_t, double, bool, double&, double&,
                                 double&, double&, double&, double&, double&, double&, double&);

Weights Weigh(WeightProcedure procedure, std::int16_t k, std::int16_t age, double H, bool thinned) {
  Weights w;
  procedure(k, age, H, thinned, w.total, w.boleIB, w.boleOB, w.woodyIB, w.woodyOB, w.merch4IB,
            w.merch4OB, w.merch8IB, w.merch8OB);
  return w;
}

TEST(GreenWeights, ClassTenAgeTwentyFiveSixtyFeet) {
  const Weights w = Weigh(GreenWeights, 10, 25, 60.0, false);
  struct Case {
    const char* name;
    double value, expected;
  };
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
  const Weights w = Weigh(DryWeights, 10, 25, 60.0, false);
  EXPECT_NEAR(w.total, 502.6, 0.05);
  EXPECT_NEAR(w.boleOB, 407.4, 0.05);
  EXPECT_NEAR(w.boleIB, 336.9, 0.05);
  EXPECT_NEAR(w.woodyOB, 470.6, 0.05);
  EXPECT_NEAR(w.merch8IB, 199.4, 0.05);
}

TEST(GreenWeights, ThinnedStandChangesOnlyTheMerchantableWeights) {
  const Weights plain = Weigh(GreenWeights, 10, 25, 60.0, false);
  const Weights thinned = Weigh(GreenWeights, 10, 25, 60.0, true);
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
  const Weights w = Weigh(GreenWeights, 6, 25, 45.0, false);
  EXPECT_NEAR(w.merch8OB, 0.31, 0.005);
}

TEST(GreenWeights, NoHeightIsAnError) {
  EXPECT_THROW(Weigh(GreenWeights, 10, 25, 0.0, false), RuntimeError);
  EXPECT_THROW(Weigh(DryWeights, 0, 25, 30.0, false), RuntimeError);
}

}  // namespace
}  // namespace grovix
