#pragma once

namespace grovix {

// One stand-diameter equation of a stand never thinned:
//   D = b0 H^b1 N^b2 exp(b3 / A)
// D inches, H dominant height in feet, N trees per acre, A stand age in years. Used for the
// starting stand and for every five-year growth of an unthinned stand.
struct UnthinnedDiameterCoefficients {
  double b0;
  double b1;  // on H
  double b2;  // on N
  double b3;  // on 1 / A
};

// Quadratic mean, minimum and 93rd-percentile diameter of an unthinned stand.
inline constexpr UnthinnedDiameterCoefficients kUnthinnedQMD{2.14462, 0.70266, -0.25968, 0.45967};
inline constexpr UnthinnedDiameterCoefficients kUnthinnedDmin{2.14462, 0.70266, -0.36282, -1.96895};
inline constexpr UnthinnedDiameterCoefficients kUnthinnedD93{2.24213, 0.71401, -0.22932, 0.45967};

// D = b0 H^b1 N^b2 exp(b3 / A), inches.
double UnthinnedDiameter(const UnthinnedDiameterCoefficients& b, double H, double N, double A);

// The dominant height, feet, at which the equation gives the known diameter D:
//   H = (D / (N^b2 exp(b3 / A)) / b0)^(1 / b1)
double ImpliedHeight(const UnthinnedDiameterCoefficients& b, double D, double N, double A);

}  // namespace grovix
