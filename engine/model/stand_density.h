#pragma once

// The measures of stand density the equations share: basal area and stand density index.
namespace grovix {

// Basal area of a tree, square feet, from its breast-height diameter D in inches:
// ba = 0.005454 D^2 (pi / 576 to four figures). Used by the stand and class basal areas, the
// thinned-stand growth, the residual stand and the removed component.
inline constexpr double kBasalAreaFactor = 0.005454;

// The same factor to seven figures, ba = 0.005454154 D^2; a distinct constant used only by the
// growth of a stand never thinned and by the switch to the unthinned survival model.
inline constexpr double kBasalAreaFactorFine = 0.005454154;

// Reineke's stand density index: SDI = N (QMD / D0)^b, the trees per acre the stand would hold
// at a quadratic mean diameter of D0 inches; N trees per acre, QMD inches.
struct DensityIndexCoefficients {
  double D0;  // inches, reference diameter
  double b;   // slope
};
inline constexpr DensityIndexCoefficients kDensityIndex{10.0, 1.605};

// Stand density index of TPA trees per acre of quadratic mean diameter QMD (inches):
//   SDI = TPA (QMD / D0)^b
double StandDensityIndex(double TPA, double QMD);

}  // namespace grovix
