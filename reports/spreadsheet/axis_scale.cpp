#include "reports/spreadsheet/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace grovix::sheet {

namespace {

// At most this many major steps between the limits.
constexpr double kMaxSteps = 10.0;
// Values whose smallest lies below this share of the largest start their axis at 0.
constexpr double kZeroAnchorShare = 5.0 / 6.0;
// Room left above the largest value, as a share of the spread.
constexpr double kHeadroom = 0.05;

// A major unit m × 10^k with m in {1, 2, 5}: the smallest giving at most kMaxSteps steps.
struct Unit {
  double mantissa;
  int exponent;
  double Value() const {
    return exponent >= 0 ? mantissa * std::pow(10.0, exponent)
                         : mantissa / std::pow(10.0, -exponent);
  }
  // n units, worked out so that 3 × 0.2 is 0.6 and not 0.6000000000000001.
  double Times(double n) const {
    return exponent >= 0 ? n * mantissa * std::pow(10.0, exponent)
                         : n * mantissa / std::pow(10.0, -exponent);
  }
};

Unit MajorUnit(double span) {
  int exponent = static_cast<int>(std::floor(std::log10(span / kMaxSteps)));
  for (int tries = 0; tries < 4; ++tries, ++exponent) {
    for (double mantissa : {1.0, 2.0, 5.0}) {
      Unit unit{mantissa, exponent};
      if (span / unit.Value() <= kMaxSteps + 1e-9) {
        return unit;
      }
    }
  }
  return Unit{1.0, exponent};
}

}  // namespace

AxisScale AutomaticScale(const std::vector<double>& values) {
  if (values.empty()) {
    return AxisScale{};
  }
  auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  double lo = *lowest;
  double hi = *highest;
  if (lo == hi) {
    if (lo == 0) {
      return AxisScale{};
    }
    (lo > 0 ? lo : hi) = 0;
  }
  double spread = hi - lo;
  double low = lo - kHeadroom * spread;
  double high = hi + kHeadroom * spread;
  if (lo >= 0) {
    low = lo < kZeroAnchorShare * hi ? 0.0 : lo - spread / 2;
  } else if (hi <= 0) {
    high = hi > kZeroAnchorShare * lo ? 0.0 : hi + spread / 2;
  }
  Unit unit = MajorUnit(high - low);
  AxisScale scale;
  scale.majorUnit = unit.Value();
  scale.minimum = unit.Times(std::floor(low / unit.Value() + 1e-9));
  scale.maximum = unit.Times(std::ceil(high / unit.Value() - 1e-9));
  if (scale.maximum < hi) {
    scale.maximum = unit.Times(std::ceil(hi / unit.Value()));
  }
  if (scale.minimum > lo) {
    scale.minimum = unit.Times(std::floor(lo / unit.Value()));
  }
  return scale;
}

}  // namespace grovix::sheet
