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

// The rules' formulas for a log of small-end diameter d inches (inside bark) and length L feet,
// in board feet; a log of exactly kFullLogLength takes the rule's 16-foot formula.

// International 1/4-inch, any length:
//   V = b1 d^2 L + b2 d L^2 - b3 d L + b4 L^3 - b5 L^2 + b6 L
struct InternationalRow {
  double b1, b2, b3, b4, b5, b6;
};
constexpr InternationalRow kInternational{0.049762, 0.00622,  0.185476,
                                          0.000259, 0.011592, 0.042222};

// 16-foot formula of the International and the Scribner rule: V = a d^2 - b d - c.
struct SixteenFootRow {
  double a, b, c;
};
constexpr SixteenFootRow kInternationalSixteenFoot{0.796, 1.375, 1.23};
constexpr SixteenFootRow kScribnerSixteenFoot{0.79, 2.0, 4.0};

// Doyle on a 16-foot log: V = (d - s)^2, s the rule's slab allowance. A Doyle or Scribner log of
// another length L takes L / 16 of its rule's 16-foot volume.
constexpr double kDoyleSlabAllowance = 4.0;  // inches
constexpr double kRuleLogLength = 16.0;      // feet

double SixteenFoot(const SixteenFootRow& r, double d) {
  return Checked(r.a * Pow(d, 2) - r.b * d - r.c);
}

// Adds a log of small-end diameter d (inches) and length L (feet) to the tree's board feet.
void AddLog(BoardFeet& scale, double d, double L) {
  scale.Intl = Checked(scale.Intl + InternationalVolume(d, L));
  scale.Doyle = Checked(scale.Doyle + DoyleVolume(d, L));
  scale.Scribner = Checked(scale.Scribner + ScribnerVolume(d, L));
}

}  // namespace

double InternationalVolume(double d, double L) {
  if (L == kFullLogLength) {
    return SixteenFoot(kInternationalSixteenFoot, d);
  }
  const InternationalRow& b = kInternational;
  return Checked(b.b1 * Pow(d, 2) * L + b.b2 * d * Pow(L, 2) - b.b3 * d * L + b.b4 * Pow(L, 3) -
                 b.b5 * Pow(L, 2) + b.b6 * L);
}

double DoyleVolume(double d, double L) {
  if (L == kFullLogLength) {
    return Pow(d - kDoyleSlabAllowance, 2);
  }
  return Checked(Pow(d - kDoyleSlabAllowance, 2) * L / kRuleLogLength);
}

double ScribnerVolume(double d, double L) {
  const double sixteenFoot = SixteenFoot(kScribnerSixteenFoot, d);
  if (L == kFullLogLength) {
    return sixteenFoot;
  }
  return Checked(sixteenFoot * L / kRuleLogLength);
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
