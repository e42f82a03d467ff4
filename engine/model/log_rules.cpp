#include "engine/model/log_rules.h"

#include <cmath>

#include "engine/model/tree_volume.h"
#include "engine/services/checked_math.h"
#include "engine/services/min_max.h"

namespace grovix {

namespace {

constexpr double kFullLogLength = 16.3;     // feet; a log of exactly this takes the 16-ft rule
constexpr double kStumpHeight = 0.5;        // feet
constexpr double kShortestStem = 8.8;       // feet of merchantable stem for any log at all
constexpr double kLongestSingleLog = 16.8;  // feet; up to this the stem is one log from 0 ft
constexpr double kDroppedRest = 0.1;        // feet; a rest this short is left in the top

// Adds a log of small-end diameter d (inches) and length L (feet) to the tree's board feet.
void AddLog(BoardFeet& scale, double d, double L) {
  scale.Intl = Checked(scale.Intl + InternationalVolume(d, L));
  scale.Doyle = Checked(scale.Doyle + DoyleVolume(d, L));
  scale.Scribner = Checked(scale.Scribner + ScribnerVolume(d, L));
}

}  // namespace

// 16 ft: 0.796 d^2 - 1.375 d - 1.23; otherwise
// 0.049762 d^2 L + 0.00622 d L^2 - 0.185476 d L + 0.000259 L^3 - 0.011592 L^2 + 0.042222 L.
double InternationalVolume(double d, double L) {
  if (L == kFullLogLength) {
    return Checked(0.796 * Pow(d, 2) - 1.375 * d - 1.23);
  }
  return Checked(0.049762 * Pow(d, 2) * L + 0.00622 * d * Pow(L, 2) - 0.185476 * d * L +
                 0.000259 * Pow(L, 3) - 0.011592 * Pow(L, 2) + 0.042222 * L);
}

// 16 ft: (d - 4)^2; otherwise (d - 4)^2 L / 16.
double DoyleVolume(double d, double L) {
  if (L == kFullLogLength) {
    return Pow(d - 4.0, 2);
  }
  return Checked(Pow(d - 4.0, 2) * L / 16.0);
}

// 16 ft: 0.79 d^2 - 2 d - 4; otherwise (0.79 d^2 - 2 d - 4) L / 16.
double ScribnerVolume(double d, double L) {
  const double sixteenFoot = Checked(0.79 * Pow(d, 2) - 2.0 * d - 4.0);
  if (L == kFullLogLength) {
    return sixteenFoot;
  }
  return Checked(sixteenFoot * L / 16.0);
}

BoardFeet LogRuleVolumes(std::int16_t k, double MH, double H, bool IsThinned) {
  BoardFeet scale;
  if (MH < kShortestStem) {
    return scale;
  }
  if (MH <= kLongestSingleLog) {
    // One log reaching from the ground to the 8-inch top.
    AddLog(scale, DiameterAtHeight(k, H, MH, IsThinned), MH);
  } else {
    double h = kStumpHeight;
    do {
      const double L = MinOf(kFullLogLength, Checked(MH - h));
      h = Checked(h + L);
      AddLog(scale, DiameterAtHeight(k, H, h, IsThinned), L);
    } while (std::fabs(MH - h) > kDroppedRest);
  }
  return scale;
}

}  // namespace grovix
