/*
 * Checks the International, Doyle and Scribner single-log rules against hand values, then checks
 * LogRuleVolumes by cutting a class 14 stem, 75 feet tall, into the logs each merchantable height
 * should give and summing the single-log rules over them, with small-end diameters from
 * DiameterAtHeight, for unthinned and thinned stands.
 */
#include "engine/model/log_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/model/tree_volume.h"

namespace grovix {
namespace {

TEST(SingleLogRules, SixteenFootAndGeneralFormulas) {
  struct Case {
    const char* name;
    double (*rule)(double, double);
    double d, L, expected;
  };
  const std::vector<Case> cases = {
      {"Intl 16.3", InternationalVolume, 10, 16.3, 64.62},
      {"Intl 16", InternationalVolume, 10, 16.0, 64.635104},
      {"Doyle 16.3", DoyleVolume, 10, 16.3, 36.0},
      {"Doyle 8", DoyleVolume, 10, 8.0, 18.0},
      {"Doyle below 4 inches stays positive", DoyleVolume, 3, 16.3, 1.0},
      {"Scribner 16.3", ScribnerVolume, 10, 16.3, 55.0},
      {"Scribner 8", ScribnerVolume, 10, 8.0, 27.5},
      {"Scribner negative is kept", ScribnerVolume, 2, 16.3, 0.79 * 4 - 4 - 4},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.rule(c.d, c.L), c.expected, 1e-9) << c.name;
  }
}

struct Log {
  double top;     // feet, height of the small end
  double length;  // feet
};

struct Scale {
  double intl = 0, doyle = 0, scribner = 0;
};

constexpr std::int16_t kClass = 14;
constexpr double kHeight = 75.0;

// Sums each rule over the logs, each scaled at the stem diameter at its top height.
Scale ScaleOf(const std::vector<Log>& logs, bool thinned) {
  Scale s;
  for (const Log& log : logs) {
    const double d = DiameterAtHeight(kClass, kHeight, log.top, thinned);
    s.intl += InternationalVolume(d, log.length);
    s.doyle += DoyleVolume(d, log.length);
    s.scribner += ScribnerVolume(d, log.length);
  }
  return s;
}

TEST(LogRuleVolumes, CutsTheStemIntoLogs) {
  struct Case {
    double MH;
    std::vector<Log> logs;
  };
  // From the cases: below 8.8 feet there is no log; up to 16.8 one log as long as the height; past
  // that the first log ends at 16.8 counting 16.3 long, full logs add 16.3 each, and a leftover of
  // 0.2 or 0.15 feet becomes a short log while one of 0.05 does not.
  const std::vector<Case> cases = {
      {-1.0, {}},
      {8.79, {}},
      {8.8, {{8.8, 8.8}}},
      {16.3, {{16.3, 16.3}}},
      {16.8, {{16.8, 16.8}}},
      {16.85, {{16.8, 16.3}}},
      {17.0, {{16.8, 16.3}, {17.0, 17.0 - 16.8}}},
      {33.1, {{16.8, 16.3}, {33.1, 16.3}}},
      {33.15, {{16.8, 16.3}, {33.1, 16.3}}},
      {33.25, {{16.8, 16.3}, {33.1, 16.3}, {33.25, 33.25 - 33.1}}},
      {49.4, {{16.8, 16.3}, {33.1, 16.3}, {49.4, 49.4 - 33.1}}},
  };
  for (const bool thinned : {false, true}) {
    for (const Case& c : cases) {
      const Scale expected = ScaleOf(c.logs, thinned);
      const BoardFeet perTree = LogRuleVolumes(kClass, c.MH, kHeight, thinned);
      const std::string label =
          "MH " + std::to_string(c.MH) + " thinned " + std::to_string(thinned);
      EXPECT_NEAR(perTree.Intl, expected.intl, 1e-9) << label;
      EXPECT_NEAR(perTree.Doyle, expected.doyle, 1e-9) << label;
      EXPECT_NEAR(perTree.Scribner, expected.scribner, 1e-9) << label;
    }
  }
}

TEST(LogRuleVolumes, ThirdLogShortOfSixteenPointThreeByOneBitUsesTheGeneralFormula) {
  // In doubles 49.4 - 33.1 is not exactly 16.3, so the third log goes through the general formula
  // and its volume differs from a 16.3-foot log by more than 0.01.
  ASSERT_NE(49.4 - 33.1, 16.3);
  const Scale threeFullLogs = ScaleOf({{16.8, 16.3}, {33.1, 16.3}, {49.4, 16.3}}, false);
  const BoardFeet perTree = LogRuleVolumes(kClass, 49.4, kHeight, false);
  EXPECT_GT(std::fabs(perTree.Intl - threeFullLogs.intl), 0.01);
  EXPECT_GT(std::fabs(perTree.Scribner - threeFullLogs.scribner), 0.01);
}

}  // namespace
}  // namespace grovix
