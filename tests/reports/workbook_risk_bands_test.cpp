/*
 * Checks RiskBandShapes, which turns a risk chart kind and a plot geometry into named, coloured
 * bands with score limits and point edges. Plot fixes the inside rectangle of the plot, so each
 * case only varies the value-axis scale. The tests expect a band to be kept only when its limits
 * pass the band's tests against that scale. Each limit is expected to map to a vertical position
 * as (max − limit) × height / (max − min) + top. A scale with no span is expected to raise a
 * division-by-zero error.
 */
#include "reports/workbook_risk_bands.h"

#include <gtest/gtest.h>

#include "engine/services/errors.h"
#include "tests/support/case_name.h"

namespace grovix {
namespace {

// A plot 300 points high starting 20 points below the chart top, 50 points from its left.
PlotGeometry Plot(float min, float max) {
  // The left edge is 50, the top is 20, the width 400 and the height 300, so the bands span x = 50
  // to 450 and y = 20 to 320.
  PlotGeometry plot;
  plot.InsideLeft = 50;
  plot.InsideTop = 20;
  plot.InsideWidth = 400;
  plot.InsideHeight = 300;
  plot.MinimumScale = min;
  plot.MaximumScale = max;
  return plot;
}

// The upper and lower score limits and the scheme colour expected for one band.
struct ExpectedBand {
  const char* name;
  double upper;
  double lower;
  int scheme;
};

struct BandCase {
  const char* name;
  RiskChart chart;
  float min;
  float max;
  std::vector<ExpectedBand> bands;
};

class RiskBandRules : public ::testing::TestWithParam<BandCase> {};

TEST_P(RiskBandRules, DrawsTheBandsWhoseTestsHoldBetweenTheirLimits) {
  const BandCase& c = GetParam();
  const PlotGeometry plot = Plot(c.min, c.max);
  const auto shapes = RiskBandShapes(c.chart, plot);
  ASSERT_EQ(shapes.size(), c.bands.size());
  // Points per score unit. For example, a scale of 0 to 150 gives 300 / 150 = 2, so the limit 100
  // maps to (150 − 100) × 2 + 20 = 120.
  const float s = plot.InsideHeight / (c.max - c.min);
  for (std::size_t n = 0; n < shapes.size(); ++n) {
    SCOPED_TRACE(c.bands[n].name);
    EXPECT_EQ(shapes[n].Name, c.bands[n].name);
    EXPECT_EQ(shapes[n].SchemeColor, c.bands[n].scheme);
    EXPECT_NEAR(shapes[n].UpperLimit, c.bands[n].upper, 1e-4);
    EXPECT_NEAR(shapes[n].LowerLimit, c.bands[n].lower, 1e-4);
    EXPECT_FLOAT_EQ(shapes[n].Left, 50);
    // Each band spans the full inside width: 50 + 400 = 450.
    EXPECT_FLOAT_EQ(shapes[n].Right, 450);
    EXPECT_NEAR(shapes[n].Top, (c.max - c.bands[n].upper) * s + 20, 1e-3);
    // The bottom edge uses the lower limit; the same formula is used for both edges.
    EXPECT_NEAR(shapes[n].Bottom, (c.max - c.bands[n].lower) * s + 20, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Charts, RiskBandRules,
    ::testing::Values(
        BandCase{"ArkansasStackedOverTheWholePlot",
                 RiskChart::Arkansas,
                 0,
                 150,
                 {{"Low Risk", 150, 100, 3}, {"Medium Risk", 100, 1, 5}, {"High Risk", 1, 0, 2}}},
        BandCase{"ArkansasBelowZeroOnlyHighRisk",
                 RiskChart::Arkansas,
                 -50,
                 0,
                 {{"High Risk", 0, -50, 2}}},
        BandCase{"ArkansasMediumBandBelowThePlotWhenOnlyMaxIsTested",
                 RiskChart::Arkansas,
                 120,
                 180,
                 {{"Low Risk", 180, 120, 3}, {"Medium Risk", 100, 120, 5}}},
        BandCase{"MississippiAllFiveBandsWithThreeUnshadedStrips",
                 RiskChart::Mississippi,
                 0,
                 300,
                 {{"Very High Risk", 300, 219.1, 6},
                  {"High Risk", 219, 168, 2},
                  {"Medium Risk", 167, 62, 5},
                  {"Low Risk", 61, 11, 3},
                  {"Very Low Risk", 11, 0, 4}}},
        BandCase{"MississippiLowScoresOnly",
                 RiskChart::Mississippi,
                 0,
                 50,
                 {{"Low Risk", 50, 11, 3}, {"Very Low Risk", 11, 0, 4}}}),
    testing::CaseName());

TEST(RiskBandRules, ArkansasBandsMeetWithoutGap) {
  const auto shapes = RiskBandShapes(RiskChart::Arkansas, Plot(0, 150));
  ASSERT_EQ(shapes.size(), 3u);
  // The top band starts at the plot top (20), and each band's bottom is the next band's top.
  EXPECT_FLOAT_EQ(shapes[0].Top, 20);
  EXPECT_FLOAT_EQ(shapes[0].Bottom, shapes[1].Top);
  EXPECT_FLOAT_EQ(shapes[1].Bottom, shapes[2].Top);
  // The lowest band ends at the plot bottom: 20 + 300 = 320.
  EXPECT_FLOAT_EQ(shapes[2].Bottom, 320);
}

TEST(RiskBandRules, AnAxisWithoutSpanIsADivisionByZero) {
  try {
    // With min = max = 100, the scale factor divides by zero. FAIL runs only if no error is
    // raised, and the catch checks the error number.
    RiskBandShapes(RiskChart::Mississippi, Plot(100, 100));
    FAIL() << "no error raised";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), kErrDivisionByZero);
  }
}

}  // namespace
}  // namespace grovix
