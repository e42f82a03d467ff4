#pragma once

#include <string>
#include <vector>

namespace grovix {

// The hazard charts that carry risk bands.
enum class RiskChart { Arkansas, Mississippi };

// Where the plot sits on a chart, in points of the chart's own coordinates, and the value
// axis's scale.
struct PlotGeometry {
  float InsideLeft = 0;
  float InsideTop = 0;
  float InsideWidth = 0;
  float InsideHeight = 0;
  float MaximumScale = 0;
  float MinimumScale = 0;
};

// One risk band drawn across the plot: a rectangle from Left to Right and from Top (the
// height of its upper limit) down to Bottom (the height of its lower limit), measured
// downwards from the top of the chart area.
struct RiskBandShape {
  std::string Name;
  int SchemeColor = 0;
  double UpperLimit = 0;  // hazard score at the upper edge
  double LowerLimit = 0;  // hazard score at the lower edge
  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;
};

// The bands of one hazard chart whose conditions hold for the axis scale, in drawing order.
// A value axis whose maximum equals its minimum raises "Division by zero".
std::vector<RiskBandShape> RiskBandShapes(RiskChart chart, const PlotGeometry& plot);

}  // namespace grovix
