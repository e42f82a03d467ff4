/*
 * Checks the automatic axis scale against a table of value sets. Each case gives the minimum,
 * maximum and major unit the scale must return, and the test also checks that every value lies
 * within the returned limits. The cases run through one value-parameterised suite, each named by
 * CaseName.
 */
#include <gtest/gtest.h>

#include "reports/spreadsheet/axis_scale.h"
#include "tests/support/case_name.h"

namespace grovix::sheet {
namespace {

// One row of the table: a case name, the values plotted, and the exact limits and step expected
// for them.
struct ScaleCase {
  const char* name;
  std::vector<double> values;
  double minimum;
  double maximum;
  double majorUnit;
};

// Empty and all-zero inputs both expect 0 to 1 in steps of 0.2. For example, {0, 150} expects a
// maximum of 160 rather than 150.
const ScaleCase kScaleCases[] = {
    {"no values", {}, 0, 1, 0.2},
    {"all zero", {0, 0}, 0, 1, 0.2},
    {"Arkansas scores from 12 to 131 start at zero", {12, 35, 64, 96, 131}, 0, 140, 20},
    {"a value on a step still gets headroom", {0, 150}, 0, 160, 20},
    {"stand density index 120 to 300", {120.5, 180.25, 240, 275.125, 300}, 0, 350, 50},
    {"a narrow band above zero keeps its own limits", {100, 110}, 94, 112, 2},
    {"one positive value", {5, 5}, 0, 6, 1},
    {"all negative scores end at zero", {-40, -10}, -45, 0, 5},
    {"one negative value", {-3}, -3.5, 0, 0.5},
    {"scores on both sides of zero", {-20, 30}, -30, 40, 10},
    {"small quadratic mean diameters", {3.2, 4.1, 5.0, 6.3}, 0, 7, 1},
    {"Mississippi scores", {45, 120, 230}, 0, 250, 50},
};

class AutomaticScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AutomaticScaleTest, GivesRoundLimitsThatIncludeTheValues) {
  const ScaleCase& c = GetParam();
  AxisScale scale = AutomaticScale(c.values);
  EXPECT_DOUBLE_EQ(scale.minimum, c.minimum);
  EXPECT_DOUBLE_EQ(scale.maximum, c.maximum);
  EXPECT_DOUBLE_EQ(scale.majorUnit, c.majorUnit);
  // For "no values" this loop checks nothing, so only the exact limits above are tested.
  for (double value : c.values) {
    EXPECT_LE(scale.minimum, value);
    EXPECT_GE(scale.maximum, value);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutomaticScaleTest, ::testing::ValuesIn(kScaleCases),
                         testing::CaseName());

}  // namespace
}  // namespace grovix::sheet
