#include "reports/workbook_risk_bands.h"

#include <iterator>

#include "engine/services/errors.h"
#include "engine/services/min_max.h"

namespace grovix {

namespace {

// A band edge: a fixed score limit held to the axis, or the axis end itself.
enum class Edge { AxisMax, AxisMin, LowerOfLimitAndMax, HigherOfLimitAndMin };

// When a band is drawn: the axis maximum above a score, or the axis minimum below one.
enum class Test { MaxAbove, MinBelow };

struct BandRule {
  const char* name;
  Test test;
  double threshold;
  Edge upper;
  double upperLimit;
  Edge lower;
  double lowerLimit;
  int schemeColor;
};

// Arkansas score bands: high risk below 1, medium 1 to 100, low above 100.
constexpr BandRule kArkansasBands[] = {
    {"Low Risk", Test::MaxAbove, 100, Edge::AxisMax, 0, Edge::HigherOfLimitAndMin, 100, 3},
    {"Medium Risk", Test::MaxAbove, 1, Edge::LowerOfLimitAndMax, 100, Edge::HigherOfLimitAndMin, 1,
     5},
    {"High Risk", Test::MinBelow, 1, Edge::LowerOfLimitAndMax, 1, Edge::AxisMin, 0, 2},
};

// Mississippi hazard-B score bands; 219 to 219.1, 167 to 168 and 61 to 62 stay unshaded.
constexpr BandRule kMississippiBands[] = {
    {"Very High Risk", Test::MaxAbove, 219, Edge::AxisMax, 0, Edge::HigherOfLimitAndMin, 219.1, 6},
    {"High Risk", Test::MaxAbove, 168, Edge::LowerOfLimitAndMax, 219, Edge::HigherOfLimitAndMin,
     168, 2},
    {"Medium Risk", Test::MaxAbove, 62, Edge::LowerOfLimitAndMax, 167, Edge::HigherOfLimitAndMin,
     62, 5},
    {"Low Risk", Test::MaxAbove, 11, Edge::LowerOfLimitAndMax, 61, Edge::HigherOfLimitAndMin, 11,
     3},
    {"Very Low Risk", Test::MinBelow, 11, Edge::LowerOfLimitAndMax, 11, Edge::AxisMin, 0, 4},
};

double EdgeScore(Edge edge, double limit, float max, float min) {
  switch (edge) {
    case Edge::AxisMax:
      return max;
    case Edge::AxisMin:
      return min;
    case Edge::LowerOfLimitAndMax:
      return MinOf(limit, static_cast<double>(max));
    case Edge::HigherOfLimitAndMin:
      return MaxOf(limit, static_cast<double>(min));
  }
  return min;
}

bool Drawn(const BandRule& rule, float max, float min) {
  return rule.test == Test::MaxAbove ? max > rule.threshold : min < rule.threshold;
}

}  // namespace

std::vector<RiskBandShape> RiskBandShapes(RiskChart chart, const PlotGeometry& plot) {
  // Points per score unit: s = H / (Max - Min).
  const float span = plot.MaximumScale - plot.MinimumScale;
  if (span == 0) {
    RaiseError(kErrDivisionByZero);
  }
  const float s = plot.InsideHeight / span;
  const float max = plot.MaximumScale;
  const float min = plot.MinimumScale;
  // Height of score v below the top of the chart area: y(v) = (Max - v) s + T, points.
  auto y = [&](double v) { return static_cast<float>((max - v) * s + plot.InsideTop); };

  const BandRule* first =
      chart == RiskChart::Arkansas ? std::begin(kArkansasBands) : std::begin(kMississippiBands);
  const BandRule* last =
      chart == RiskChart::Arkansas ? std::end(kArkansasBands) : std::end(kMississippiBands);
  std::vector<RiskBandShape> shapes;
  for (const BandRule* rule = first; rule != last; ++rule) {
    if (!Drawn(*rule, max, min)) {
      continue;
    }
    RiskBandShape shape;
    shape.Name = rule->name;
    shape.SchemeColor = rule->schemeColor;
    shape.UpperLimit = EdgeScore(rule->upper, rule->upperLimit, max, min);
    shape.LowerLimit = EdgeScore(rule->lower, rule->lowerLimit, max, min);
    shape.Left = plot.InsideLeft;
    shape.Right = plot.InsideLeft + plot.InsideWidth;
    shape.Top = y(shape.UpperLimit);
    shape.Bottom = y(shape.LowerLimit);
    shapes.push_back(shape);
  }
  return shapes;
}

}  // namespace grovix
