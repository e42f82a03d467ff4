#pragma once

#include "engine/model/model_notes.h"
#include "engine/model/stand_record.h"

namespace grovix {

// The shapes the recovery scans, from kShapeScanStart to kShapeScanEnd.
inline constexpr double kShapeScanStart = 0.5;
inline constexpr double kShapeScanEnd = 20.0;

// Recovers the Weibull diameter distribution F(x) = 1 - exp(-((x - a) / b)^c) of a stand from
// its minimum, 93rd-percentile and quadratic mean diameters (inches): a = 0.6 Dmin; c is the
// shape, between 0.5 and 20, whose second moment equals QMD^2; b = (D93 - a) / t^(1 / c) with
// t = -ln(1 - 0.93). WeibullA is always set. When no shape is found the user is told (notes),
// Failed is set and the scale and shape keep their values.
void SolveWeibull(ModelNotes& notes, StandRecord::WeibullParameters& Weibull, double Dmin,
                  const double& D93, const double& QMD, bool& Failed);

// Second moment of the Weibull distribution with location a and shape c whose 93rd percentile
// is D93, minus QMD^2 (square inches):
//   r(c) = (a^2 - QMD^2) + 2 a (D93 - a) G(1 + 1/c) / t^(1/c) + (D93 - a)^2 G(1 + 2/c) / t^(2/c)
double WeibullResidual(double a, double c, double D93, double QMD);

// The gamma function for x > 1, by reduction to G(1 + z) with z in (0, 1].
double Gamma(double x);

// G(1 + x) for 0 <= x <= 1 by the eight-term polynomial of Abramowitz and Stegun 6.1.36
// (error below 3e-7).
double GammaOnePlus(double x);

}  // namespace grovix
