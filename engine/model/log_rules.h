#pragma once

#include <cstdint>

namespace grovix {

// Board feet of one log of small-end diameter d (inches, inside bark) and length L (feet).
// A log of exactly 16.3 feet is scaled by the rule's 16-foot formula.
double InternationalVolume(double d, double L);  // International 1/4-inch rule
double DoyleVolume(double d, double L);
double ScribnerVolume(double d, double L);

// Board feet under the International 1/4-inch, Doyle and Scribner rules.
struct BoardFeet {
  double Intl = 0;
  double Doyle = 0;
  double Scribner = 0;
};

// Board feet per tree of class k: the stem from a 0.5-foot stump up to MH (feet, the 8-inch
// outside-bark top; -1 when none) is cut into 16.3-foot logs, each scaled by its inside-bark
// small-end diameter on a tree H feet tall.
BoardFeet LogRuleVolumes(std::int16_t k, double MH, double H, bool IsThinned);

}  // namespace grovix
