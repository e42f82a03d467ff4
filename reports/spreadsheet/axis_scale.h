#pragma once

#include <vector>

namespace grovix::sheet {

// Limits and major unit of a value axis.
struct AxisScale {
  double minimum = 0;
  double maximum = 1;
  double majorUnit = 0.2;
};

// The automatic scale of an axis over the plotted values: the major unit is 1, 2 or 5 times a
// power of ten giving about five to ten steps; the maximum is the first multiple of the unit
// above the largest value plus 5 % of the spread; the minimum is 0 when the values are all
// positive and the smallest lies below five sixths of the largest (all negative likewise for
// the maximum), otherwise the multiple of the unit at or below the smallest value less half the
// spread. No values give 0 to 1; equal values get a span around them.
AxisScale AutomaticScale(const std::vector<double>& values);

}  // namespace grovix::sheet
