/*
 * Checks that MinOf and MaxOf return their second argument when the two compare equal. Mixed int
 * and double arguments give the double.
 */
#include "engine/services/min_max.h"

#include <gtest/gtest.h>

#include <cmath>

namespace grovix {
namespace {

TEST(MaxOfMinOf, TiesGiveTheSecondArgument) {
  EXPECT_EQ(MinOf(2, 1), 1);
  EXPECT_EQ(MinOf(1, 2), 1);
  EXPECT_EQ(MaxOf(1, 2), 2);
  EXPECT_EQ(MaxOf(3, 2), 3);
  // Tell the tied arguments apart by sign: 0.0 == -0.0.
  EXPECT_TRUE(std::signbit(MinOf(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(MinOf(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(MaxOf(0.0, -0.0)));
  EXPECT_EQ(MinOf(16.3, 16.3), 16.3);
  EXPECT_EQ(MaxOf(1, 2.5), 2.5);
}

}  // namespace
}  // namespace grovix
